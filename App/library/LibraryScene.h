#pragma once

#include <cstdint>
#include <string>

#include "App/library/IconTaskIndex.h"
#include "App/services/ActionAccumulator.h"
#include "App/services/AppUtils.h"
#include "App/services/DoubleJsonRoot.h"
#include "App/services/TaskManager.h"
#include "App/services/Url.h"
#include "mod/ftarvo/FScrollCtrl.h"
#include "mod/ftarvo/FWindow.h"

namespace engine {
class Event;
}
class BetweenScenesData;
class DownloadTask;
class FEPlayerAssetPrefab;
class FFont;
class LibraryIconData;
class LibraryPreGamePopup;

/// The picture library: the tabs Library (a strip of tag pages), Daily, Own and More. Open it with
/// FTransitionScene::changeScene<LibraryScene>. Main thread only.
///
/// The catalogue is two documents that are downloaded when the screen starts; when that fails, the last good copies
/// serve. A grid is filled when it is first shown and kept until something marks it as not loaded. Its rows get their
/// cells when they come into view, and only rows in view load icons.
class LibraryScene : public FWindow, public FScrollCtrl::IHandler, public AppUtils::IApplicationListener {
public:
    /// What the painting screen handed over; acted on in the next frame. Empty when the player comes from elsewhere.
    FObjectWrapper<BetweenScenesData> betweenScenesData;

    LibraryScene();
    ~LibraryScene() override;

    /// Goes to the tab, page and picture that a return Url (ReturnUrl.h) names. Any other Url is dropped.
    void navigate(const Url& url);

    void componentPostInitialize() override;
    void componentUpdate(float dt) override;
    void componentOnDestroy() override;

    void scrollCtrlScrolled(FScrollCtrl*) override {}
    /// Builds the cells of a row that is seen for the first time, and lets its icons load for as long as it is seen.
    void scrollCtrlUpdateVisible(FScrollCtrl* grid, FScrollCtrl::Item& row) override;

    /// Takes the icons off the cells that are scrolled out of view. They come back with their rows.
    void applicationMemoryWarning() override;
    void memoryWarningScroll(FScrollCtrl* grid);
    /// Downloads the catalogue again when it is more than an hour old.
    void onEnterForeground() override;

private:
    class TagScrollItem;
    using Task = TaskManager::Task;
    using State = Task::State;

    enum class Tab { Library = 1, Daily, Own, More };

    // LibraryScene.cpp
    void _createFonts();
    void _findParts();
    void _relayout();
    void _forEachGrid(const std::function<void(FScrollCtrl*)>& visit);
    /// The only way to empty a grid, because the icon tasks' index points into its rows.
    void _clearGrid(FScrollCtrl* grid);
    void _unloadPages();
    void _unloadDaily();
    void _unloadEverything();

    // LibrarySceneTabs.cpp. With `reload`, a catalogue that has failed is asked for again.
    void _wireTabButtons();
    void _openTab(Tab tab);
    void _updateAtiveTab(bool reload);
    void _loadTabLibraryActive(bool reload);
    void _loadTabLibrary(bool reload, TagScrollItem* page);
    void _loadTabDaily(bool reload);
    void _showDailyLoading(bool show);
    void _refillForYouIfShown();

    // LibrarySceneCatalogue.cpp
    void _startContent();
    void _requestDynamicContent();
    bool _isContentStale() const;
    void _awaitContent();
    void _retryContent();
    void _reloadContent();
    void _deliverMemoryDownloads();
    void _updateMainDownload();
    void _removeRecommendation(int64_t spid);
    void _onRecommendationRemoved(State state);

    // LibrarySceneGrids.cpp
    void _loadScrollLibraryAsIs(TagScrollItem* page);
    void _reportContentFailure(FScrollCtrl& grid, const std::string& tabName);
    void _loadScrollPictures(TagScrollItem& page);
    void _loadScrollRecommendationsAsIs2();
    void _loadScrollDailyAsIs();
    void _loadTabOwn();

    // LibrarySceneSandbox.cpp
    void _loadScrollSandboxAsIs();
    void _addGenerateSandboxRow();
    void _generateNewSandbox();

    // LibrarySceneTags.cpp
    void _buildTagStrip();
    void _addTagAddButton();
    /// `index` is the chip's place among the strip's items; -1 appends.
    TagScrollItem* _createTagScroll(int64_t id, const std::string& title, int64_t index);
    TagScrollItem* _findPage(int64_t id) const;
    void _setLibraryActiveTag(int64_t id, bool scroll);
    void _onTagTyped(engine::Event& event);
    void _addPlayerTag(const TagsDB::Tag& tag);
    void _removePlayerTag(int64_t id);

    // LibrarySceneCells.cpp
    void _updateItemsVisible(FScrollCtrl* grid);
    void _buildRow(FScrollCtrl& grid, FScrollCtrl::Item& row);
    void _requestIcon(const IconTaskIndex::Item_t& cell);
    void _onIconDownload(Task& task, State state);
    void _onIconTexture(Task& task, State state);
    void _openPreGamePopup(const LibraryIconData& entry);

    // LibrarySceneNavigation.cpp
    void _selectPendingPage();
    void _actOnHandOver();
    void _showRatePrompt(int completedCount);

    /// The nodes and lists belong to the node tree.
    engine::Node* _screenNode = nullptr;
    FObjectWrapper<FFont> _fontUI;
    FObjectWrapper<FFont> _fontUIBold;

    TaskManager::Handle<DownloadTask> _staticTask;
    TaskManager::Handle<DownloadTask> _dynamicTask;
    /// Of the two downloads together.
    State _contentState = State::Waiting;
    std::string _contentMessage;
    /// The static document is its base, and the dynamic one its override.
    DoubleJsonRoot _content;
    /// When the downloads that the two documents were parsed from completed; "never" for a stored copy.
    timestamp_t _staticParsed;
    timestamp_t _dynamicParsed;
    /// The catalogue is newly downloaded, so its recommendations, tag changes and A/B values are news.
    bool _contentFresh = false;

    engine::Node* _rootLibrary = nullptr;
    FScrollCtrl* _scrollTags = nullptr;
    /// In the order they were made.
    FObjectsHeap<TagScrollItem> _tagPages;
    FObjectWrapper<TagScrollItem> _forYouPage;
    FObjectWrapper<TagScrollItem> _sandboxPage;

    engine::Node* _rootDaily = nullptr;
    FScrollCtrl* _scrollDaily = nullptr;
    engine::Node* _loadingDaily = nullptr;
    bool _dailyLoaded = false;

    engine::Node* _rootOwn = nullptr;
    FScrollCtrl* _scrollOwn = nullptr;
    bool _ownLoaded = false;

    engine::Node* _rootMore = nullptr;

    TaskManager::Handle<DownloadTask> _removeRecommendationTask;
    State _removeRecommendationState = State::Waiting;

    FObjectWrapper<FEPlayerAssetPrefab> _iconPrefab;
    IconTaskIndex _iconTasks;
    ActionAccumulator _iconLoadedCounter;
    /// The last Url given to navigate(). All Library and the tag pages go to its picture whenever they are filled;
    /// every other grid clears it.
    Url _pendingUrl;
    FObjectWrapper<LibraryPreGamePopup> _preGamePopup;
};
