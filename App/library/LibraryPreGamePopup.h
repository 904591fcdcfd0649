#pragma once

#include <cstdint>

#include "App/services/DownloadTask.h"
#include "App/services/IconTextureTask.h"
#include "App/services/LibraryIconData.h"
#include "mod/ftarvo/FWeakNode.h"
#include "mod/ftarvo/FWindow.h"

/// What a tap on a picture's card opens, on an instance of the prefab "LibraryStartGame". It downloads and installs
/// a picture that is not on the device yet, and offers to play, continue, restart or view one that is.
///
/// It drives no task manager itself: for as long as it exists, the library hands it every delivery of the hub's file
/// downloads and icons. Failures are shown to the player in popups of their own. Main thread only.
class LibraryPreGamePopup : public FWindow {
public:
    /// The player wants the picture out of the recommendations. Set before the popup begins to close.
    bool removeRecommendationConfirmed = false;

    /// Binds the popup to a copy of `entry`. Once, before it opens.
    void initialize(const LibraryIconData& entry);

    /// Each ignores the tasks that are not the popup's own.
    void updateWaitDownload(TaskManager::Task& task, TaskManager::Task::State state);
    void updateWaitTexture(TaskManager::Task& task, TaskManager::Task::State state);

private:
    enum class DescriptionState { Pending, Failed, Finished };

    void _startDownloads();
    /// For an installed picture whose game container was dropped. Once a popup: what fails again stays as it is.
    bool _canFetchAgain() const;
    void _fetchAgain();
    void _dropDownloads();
    void _failDownload();
    void _install();

    void _showWaiting(bool waiting);
    void _showChoices();
    void _initialize_local();
    /// False when the game container cannot be used: it is damaged, or names colours that its palette lacks.
    bool _showMainColors();
    void _wireButtons();

    void _dismiss();
    void _confirmRemoval();
    void _launchGame(bool restart);
    /// False when the picture's container cannot be read.
    bool _viewPicture(int64_t pid, int64_t spid);

    TaskManager::Handle<IconTextureTask> _localIconTask;
    FObjectWrapper<LibraryIconData> _data;
    bool _gameReady = false;
    TaskManager::Handle<DownloadTask> _gameDownload;
    bool _iconReady = false;
    TaskManager::Handle<DownloadTask> _iconDownload;
    DescriptionState _descriptionState = DescriptionState::Pending;
    TaskManager::Handle<DownloadTask> _descriptionDownload;
    Url _returnUrl;
    bool _hasFetchedAgain = false;
    /// The question whether to remove the recommendation, while it is open.
    FWeakNode _confirmation;
};
