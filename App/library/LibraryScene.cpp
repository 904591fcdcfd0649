// The library screen's life: its construction, its frame and what empties its grids.

#include "App/library/LibraryScene.h"

#include "App/game/BetweenScenesData.h"
#include "App/library/LibraryPreGamePopup.h"
#include "App/library/MoreList.h"
#include "App/library/TagScrollItem.h"
#include "App/services/AppEvent.h"
#include "App/services/AppInputTagEvent.h"
#include "App/services/DownloadManager.h"
#include "App/services/IconTextureManager.h"
#include "App/services/SessionTimeCounter.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/ScreenFonts.h"
#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"

namespace {

constexpr int kScreenPrefabMissing = 1721;
constexpr char kMoreList[] = "more-items-parent";

}  // namespace

LibraryScene::LibraryScene() = default;

LibraryScene::~LibraryScene() {
    // Hands over the icons counted since the last event, which would otherwise go unreported.
    _iconLoadedCounter.flush();
}

void LibraryScene::componentPostInitialize() {
    _createFonts();
    // The accumulator passes a sum, so 30 icons can be logged as one event with a count of 30.
    _iconLoadedCounter.action = [](int64_t count) {
        AppEvent("icon_loaded").iparam("count", count).sparam("source", "library.icon").log();
    };
    _iconPrefab = FEPlayer::shared.getAssetByName<FEPlayerAssetPrefab>("Icon", true);
    _screenNode = createPrefab("LibraryScene");
    if (!_screenNode) {
        // _screenNode stays null after this, and componentUpdate() and _forEachGrid() check for
        // that.
        return AppUtils::internalError("virtual void LibraryScene::componentPostInitialize()", kScreenPrefabMissing);
    }
    node->addChild(_screenNode);

    // Must come before the steps that use the tabs and grids, whose pointers are null until then.
    _findParts();
    _showDailyLoading(true);
    _wireTabButtons();
    _startContent();
    _openTab(Tab::Library);
    fillMoreList(partOf<FScrollCtrl>(*_screenNode, kMoreList), *this, [this] { _unloadPages(); });
    // A cell gets its size once, when it is created, so a new layout has to rebuild the grids.
    node->fRequireComponent<FLayoutRoot>()->afterLayout = [this](LayoutLoopProcessor&) { _relayout(); };
    _buildTagStrip();
    engine::Director::shared().eventDispatcher().addListener(AppInputTagEvent::kName, *node,
                                                             [this](engine::Event& event) { _onTagTyped(event); });
}

void LibraryScene::componentUpdate(float dt) {
    FWindow::componentUpdate(dt);
    // Stands before the check below, so session time counts even without a screen.
    SessionTimeCounter::shared.append(dt);
    if (!_screenNode) return;

    _actOnHandOver();
    _deliverMemoryDownloads();
    AppUtils::shared->fileDownloads->updated([this](Task& task, State state) { _onIconDownload(task, state); });
    AppUtils::shared->icons->updated([this](Task& task, State state) { _onIconTexture(task, state); });
    _iconLoadedCounter.update();
}

void LibraryScene::componentOnDestroy() {
    FWindow::componentOnDestroy();
    // The grids and the popup go after the screen.
    _forEachGrid([](FScrollCtrl* grid) { grid->handler = nullptr; });
    if (_preGamePopup) _preGamePopup->onCloseBegan = _preGamePopup->onClosed = nullptr;
}

void LibraryScene::_createFonts() {
    // Both fonts draw from this one atlas.
    const FObjectWrapper<FFontAtlasTexture> atlas = createScreenAtlas();
    _fontUI = createScreenFont(atlas, false, {"debug", "UI"});
    _fontUIBold = createScreenFont(atlas, true, {"UI bold"});
}

void LibraryScene::_findParts() {
    _rootLibrary = &partOf(*_screenNode, "rootLibrary");
    _scrollTags = &partOf<FScrollCtrl>(*_screenNode, "scrollTags");
    _rootDaily = &partOf(*_screenNode, "rootDaily");
    _scrollDaily = &partOf<FScrollCtrl>(*_screenNode, "scrollDaily");
    _loadingDaily = &partOf(*_screenNode, "loading-Daily");
    _rootOwn = &partOf(*_screenNode, "rootOwn");
    _scrollOwn = &partOf<FScrollCtrl>(*_screenNode, "scrollOwn");
    _rootMore = &partOf(*_screenNode, "rootMore");
    _scrollDaily->handler = _scrollOwn->handler = this;
}

void LibraryScene::_relayout() {
    _unloadEverything();
    // Refills only the tab in view, without asking again for a catalogue that has failed. The
    // other tabs were marked as not loaded.
    _updateAtiveTab(false);
    for (const TagScrollItem* page : _tagPages) {
        if (page->active) _scrollTags->scrollForVisible(page->chipItem, 0, false, false);
    }

    const FScrollCtrl& more = partOf<FScrollCtrl>(*_screenNode, kMoreList);
    // The list takes touches only when there is something to scroll: content of 1200 in a view of
    // 1000 does, content of 1000 or less does not.
    more.node->fRequireComponent<FTouchPerformer>()->isActive = more.contentLength() > more.viewLength();
}

// Visits the picture grids only; the strip of tags and the More list keep their items. Without a
// screen the grid pointers are null, hence the early return.
void LibraryScene::_forEachGrid(const std::function<void(FScrollCtrl*)>& visit) {
    if (!_screenNode) return;
    for (const TagScrollItem* page : _tagPages) visit(page->grid);
    visit(_scrollDaily);
    visit(_scrollOwn);
}

void LibraryScene::_clearGrid(FScrollCtrl* grid) {
    // Has to come first, while the rows that the index points to still exist.
    _iconTasks.forget(grid);
    grid->clear();
}

// Only marks the pages. Their rows stay in place until something clears or refills the grids.
void LibraryScene::_unloadPages() {
    for (TagScrollItem* page : _tagPages) page->loaded = false;
}

// Clears the rows and the flag together, so that the empty grid is not taken for a filled one.
void LibraryScene::_unloadDaily() {
    _clearGrid(_scrollDaily);
    _dailyLoaded = false;
}

void LibraryScene::_unloadEverything() {
    _forEachGrid([this](FScrollCtrl* grid) { _clearGrid(grid); });
    _unloadPages();
    _dailyLoaded = _ownLoaded = false;
}
