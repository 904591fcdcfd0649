/*
 * Runs the card popup as a path from downloads to an installed picture to its buttons.
 * initialize() either requests three files or goes straight to _initialize_local();
 * updateWaitDownload() gathers the results and _install() then joins the same local path. A held
 * _gameDownload also serves as the sign that a fetch is under way, which is why the order of
 * dropping handles, loading colours and showing choices matters. A game container that proves
 * damaged is deleted and fetched again, at most once for each popup.
 */
#include "App/library/LibraryPreGamePopup.h"

#include "App/game/GameScene.h"
#include "App/library/MaskedIcon.h"
#include "App/library/PaletteRanking.h"
#include "App/library/PictureInstaller.h"
#include "App/library/PictureViewer.h"
#include "App/services/AppUtils.h"
#include "App/services/CachedPictures.h"
#include "App/services/DownloadManager.h"
#include "App/services/HContentImage.h"
#include "App/services/IconTextureManager.h"
#include "App/services/PictureFiles.h"
#include "App/widgets/Popups.h"
#include "App/widgets/TapEvent.h"
#include "mod/FEPlayer/FColor.h"
#include "mod/core/FFileUtils.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"

namespace {

using State = TaskManager::Task::State;

/// Ahead of the grids' icons.
constexpr int kTaskPriority = 10;
// An upper limit: a ranking of three colours gives three chips.
constexpr size_t kMainColorCount = 5;

constexpr char kInitializeSource[] = "void LibraryPreGamePopup::initialize(const LibraryIconData &)";
constexpr int kNoServerId = 251;
constexpr char kLocalSource[] = "void LibraryPreGamePopup::_initialize_local()";
constexpr int kNoLocalId = 24;
constexpr int kIndexBeyondPalette = 50;
constexpr char kTextureSource[] =
    "void LibraryPreGamePopup::updateWaitTexture(TaskManager::Task &, TaskManager::Task::State)";
constexpr int kNoContentTexture = 466;
// Both codes go out under the caller's source and tell a file that could not be read from one
// whose content is bad.
constexpr int kUnreadableContainer = 1;
constexpr int kDamagedContainer = 2;

// The key is the hash of the server path alone; the base URL takes no part in it.
TaskManager::Handle<DownloadTask> requestFile(const std::string& serverPath) {
    AppUtils& hub = *AppUtils::shared;
    return hub.fileDownloads->get<DownloadTask>(AppUtils::hash(serverPath), kTaskPriority,
                                                hub.contentBaseUrl + serverPath);
}

/// A failure is reported under `reportSource`.
HContentImage::FileResult loadGameContainer(HContentImage& container, int64_t pid, unsigned sections,
                                            const char* reportSource) {
    using enum HContentImage::FileResult;
    const auto result = container.loadFile(PictureFiles::game(pid), sections, AppUtils::shared->maxTextureSide);
    if (result != Loaded) {
        AppUtils::internalError(reportSource, result == Unreadable ? kUnreadableContainer : kDamagedContainer);
    }
    return result;
}

}  // namespace

void LibraryPreGamePopup::initialize(const LibraryIconData& entry) {
    _data.create(entry);
    if (_data->spid == 0) AppUtils::internalError(kInitializeSource, kNoServerId);
    _returnUrl = entry.returnUrl;
    AppUtils::shared->retryDatabase();
    // A pid of 0 means that the picture is not installed. If the lookup below finds it, the popup
    // skips the first download.
    if (_data->pid == 0) {
        // The picture may have been installed since its grid was built.
        CachedPictures installed;
        _data->load_spid(installed);
    }

    AppUtils::animateLoading(&partOf(*node, "loading"), true);
    setIconTextures(partOf(*node, "icon-masked"));
    setOnClick(*node, "btnClose", [this] { _dismiss(); });
    setOnClick(*node, "btnRemoveRecommendation", [this] { _confirmRemoval(); });
    if (_data->pid == 0) {
        _startDownloads();
        _showWaiting(true);
    } else if (!FFileUtils::exists(PictureFiles::game(_data->pid)) && _canFetchAgain()) {
        // Dropped because it could not be used.
        _fetchAgain();
    } else {
        _initialize_local();
    }
    // Comes after the branches, because it reads the pid and the _gameDownload handle that they
    // may have set.
    _showChoices();
}

bool LibraryPreGamePopup::_canFetchAgain() const {
    // A card of the Own tab knows no server paths when the catalogue has lost the picture.
    return !_hasFetchedAgain && !_data->gamePath.empty();
}

// The flag is set first, so _canFetchAgain() refuses from here on and a container that is damaged
// again cannot start an endless round of downloads.
void LibraryPreGamePopup::_fetchAgain() {
    _hasFetchedAgain = true;
    _startDownloads();
    _showWaiting(true);
}

void LibraryPreGamePopup::_startDownloads() {
    _gameDownload = requestFile(_data->gamePath);
    _iconDownload = requestFile(_data->iconPath);
    _descriptionDownload = requestFile(_data->descriptionPath);
    // Many pictures have no description.
    _descriptionDownload->task().quiet = true;
    for (auto* download : {&_gameDownload, &_iconDownload, &_descriptionDownload}) (*download)->allow(true);
}

void LibraryPreGamePopup::_dropDownloads() {
    for (auto* download : {&_gameDownload, &_iconDownload, &_descriptionDownload}) download->clear();
}

void LibraryPreGamePopup::updateWaitDownload(TaskManager::Task& task, State state) {
    // Once _dropDownloads() has run, late deliveries end here, before the empty handles below
    // would be used.
    if (!_gameDownload || (state != State::Done && state != State::Failed)) return;
    if (_descriptionDownload->holds(task)) {
        // A failed description counts as settled and does not stop the installation, whereas a
        // failed game or icon file ends the popup.
        _descriptionState = state == State::Done ? DescriptionState::Finished : DescriptionState::Failed;
    } else if (_gameDownload->holds(task) || _iconDownload->holds(task)) {
        if (state == State::Failed) return _failDownload();
        (_gameDownload->holds(task) ? _gameReady : _iconReady) = true;
    } else {
        return;
    }
    // With the game and icon ready and the description still Pending, nothing happens yet; its
    // delivery, Done or Failed, then leads to the installation.
    if (_gameReady && _iconReady && _descriptionState != DescriptionState::Pending) _install();
}

void LibraryPreGamePopup::_failDownload() {
    // Its answer could no longer be acted on.
    if (engine::Node* confirmation = _confirmation.get()) confirmation->fRequireComponent<FWindow>()->close(true);
    _dismiss();
    AppUtils::showErrorPopup(pWindowsManager, "pregame.load", "",
                             "Download failed.\nPlease, check your internet connection or try later.");
}

void LibraryPreGamePopup::_install() {
    // The description path stays empty unless that download finished.
    DownloadedPicture picture{_data->spid, _gameDownload->task().cachePath(), _iconDownload->task().cachePath(), {}};
    if (_descriptionState == DescriptionState::Finished) {
        picture.descriptionFile = _descriptionDownload->task().cachePath();
    }
    if (!verifyDownloadedPicture(picture)) return _failDownload();

    // A picture that already has a pid is restored under it, so the popup goes on with the same
    // local picture.
    const InstallResult result = _data->pid == 0 ? installPicture(picture) : restorePicture(_data->pid, picture);
    // The cache paths have been used by now, so the tasks can go. This must precede
    // _initialize_local(), which may start a second fetch whose handles would otherwise be dropped
    // here, and _showChoices(), which takes a held game download to mean "not installed yet".
    _dropDownloads();
    if (result.pid == 0) return AppUtils::showErrorPopup(pWindowsManager, "pregame.starting", "", result.message);
    _data->pid = result.pid;
    _initialize_local();
    // A picture that was begun before its container was fetched again now offers to be continued.
    _showChoices();
    node->fRequireComponent<FLayoutRoot>()->updateLayout(true);
}

// Swaps the Play label and the colour chips for their spinners, or back. The icon has a spinner of
// its own, which updateWaitTexture() stops.
void LibraryPreGamePopup::_showWaiting(bool waiting) {
    AppUtils::animateLoading(&partOf(*node, "loading-Play"), waiting);
    partOf(*node, "loading-Colors").setVisible(waiting);
    partOf(*node, "anchorColors").setVisible(!waiting);
    partOf(*node, "label-Play").setVisible(!waiting);
}

// Progress 0 offers Play with the colours, 0.4 offers Restart and Continue, and 1 offers Restart
// alone. View depends on the completed flag instead, so a completed picture that was begun again
// at 0.4 has all three buttons. While a container is fetched again, even a begun picture shows the
// Play layout, since its spinners are there.
void LibraryPreGamePopup::_showChoices() {
    const bool isInstalled = _data->pid != 0 && !_gameDownload;
    const bool isBegun = isInstalled && _data->progress > 0;
    partOf(*node, "layout-Colors").setVisible(!isBegun);
    partOf(*node, "layout-Play").setVisible(!isBegun);
    partOf(*node, "layout-Restart").setVisible(isBegun);
    partOf(*node, "layout-Continue").setVisible(isBegun && _data->progress < 1);
    partOf(*node, "layout-ViewShare").setVisible(isInstalled && _data->completed);
    partOf(*node, "layout-Recommendations").setVisible(_data->recommended);
}

void LibraryPreGamePopup::_initialize_local() {
    if (_data->pid == 0) AppUtils::internalError(kLocalSource, kNoLocalId);
    const IconUrl icon = IconUrl::installed(_data->pid);
    // The icon now comes from the installed picture, and its texture arrives later through
    // updateWaitTexture().
    _localIconTask = AppUtils::shared->icons->get<IconTextureTask>(icon.assid(), kTaskPriority, icon);
    _localIconTask->allow(true);

    // When the single new fetch is used up or there is no server path, the popup carries on with
    // whatever colours it could show.
    if (!_showMainColors() && _canFetchAgain()) {
        // Deleting the file first means that closing the popup during the download does no harm:
        // the next popup finds the file missing and fetches it.
        PictureFiles::removeGame(_data->pid);
        return _fetchAgain();
    }
    partOf<FLayoutRoot>(*node, "layout-Colors").updateLayout(true);
    _showWaiting(false);
    _wireButtons();
}

// The result decides whether the caller deletes the container. An unreadable file therefore counts
// as usable, and only damage or stray colour indices give false.
bool LibraryPreGamePopup::_showMainColors() {
    HContentImage picture;
    const unsigned sections = HContentImage::Values | HContentImage::SecondImage;
    switch (loadGameContainer(picture, _data->pid, sections, "pregame.initialize_local")) {
        case HContentImage::FileResult::Loaded: break;
        // Perhaps only for the moment.
        case HContentImage::FileResult::Unreadable: return true;
        case HContentImage::FileResult::Damaged: return false;
    }

    PaletteRanking ranking = rankPalette(picture.secondImage, picture.values.count);
    if (ranking.hasStrayPixels) AppUtils::internalError(kLocalSource, kIndexBeyondPalette);
    // Keeps the first entries of the ranking: of 12 indices, 7 are cut.
    if (ranking.indices.size() > kMainColorCount) ranking.indices.resize(kMainColorCount);
    // Those of a container that was then fetched again.
    partOf(*node, "anchorColors").removeAllChildren();
    for (const int index : ranking.indices) {
        engine::Node* chip = createPrefabOrEmpty("LibraryColorItem");
        partOf(*chip, "btnColor").setColor(FColor_t(picture.values[index]));
        partOf(*node, "anchorColors").addChild(chip);
    }
    return !ranking.hasStrayPixels;
}

// Runs only from _initialize_local(), so these buttons get their actions once there is a local
// picture to act on.
void LibraryPreGamePopup::_wireButtons() {
    const auto launchOnClick = [this](const char* button, const char* tapSource, bool restart) {
        // The inner lambda copies the tap source and the restart flag, because the parameters of
        // launchOnClick are gone by the time of a tap. The copied pointer stays valid since it
        // points to a string literal.
        setOnClick(*node, button, [this, tapSource, restart] {
            logTap(tapSource);
            _launchGame(restart);
        });
    };
    launchOnClick("btnPlay", "pregame.play", false);
    launchOnClick("btnRestart", "pregame.restart", true);
    launchOnClick("btnContinue", "pregame.continue", false);
    setOnClick(*node, "btnView", [this] {
        logTap("pregame.view");
        if (_viewPicture(_data->pid, _data->spid)) return;
        AppUtils::showErrorPopup(pWindowsManager, "pregame.view", "", "Sorry, some error occurred while loading.");
    });
}

void LibraryPreGamePopup::updateWaitTexture(TaskManager::Task& task, State state) {
    // The library passes on every icon delivery, including those of its grids.
    if (!_localIconTask || !_localIconTask->holds(task)) return;
    const IconTextureTask& icon = _localIconTask->task();
    // Done before the state is examined, so the spinner also stops when the texture failed.
    setIconTextures(partOf(*node, "icon-masked"), &icon, _data->progress);
    AppUtils::animateLoading(&partOf(*node, "loading"), false);

    if (state == State::Failed) AppUtils::internalError("pregame.icon.texture", 0);
    if (state != State::Done) return;
    if (!icon.contentTexture) AppUtils::internalError(kTextureSource, kNoContentTexture);
    AppEvent("icon_loaded").iparam("count", 1).sparam("source", "pregame.icon").log();
}

void LibraryPreGamePopup::_dismiss() {
    // A download that failed during the animation would close the popup a second time.
    _dropDownloads();
    close(true);
}

void LibraryPreGamePopup::_confirmRemoval() {
    logTap("pregame.removeRecommendation");
    FWeakNode weakNode;
    weakNode = node;
    const auto remove = [this, weakNode] {
        logTap("pregame.removeRecommendation.confirm");
        // The question is a window of its own and can be answered after this popup has gone, so
        // the members may be touched only when the node still exists.
        if (!weakNode.get()) return;
        removeRecommendationConfirmed = true;
        _dismiss();
    };
    const Confirmation question{.message = "Do you dislike this picture and would to remove it from recommendations?",
                                .confirmText = "Remove",
                                .onConfirm = remove};
    // Kept so that _failDownload() can close an open question along with the popup.
    _confirmation = showConfirmPopup(*pWindowsManager, question).node;
}

void LibraryPreGamePopup::_launchGame(bool restart) {
    GameScene::launchGame(_data->pid, _data->spid, restart, _data->source, _returnUrl, *pWindowsManager);
}

bool LibraryPreGamePopup::_viewPicture(int64_t pid, int64_t spid) {
    HContentImage picture;
    // Needs more than the colour chips did, since the viewer shows the main image.
    const auto result = loadGameContainer(picture, pid, HContentImage::AllSections, "pregame.view");
    // The next popup fetches it again.
    if (result == HContentImage::FileResult::Damaged) PictureFiles::removeGame(pid);
    if (result != HContentImage::FileResult::Loaded) return false;
    return PictureViewer::open(*pWindowsManager, pid, spid, picture.mainImage);
}
