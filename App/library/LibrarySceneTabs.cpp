// The library's tabs, and when each of their grids waits, is filled or asks for the catalogue again.

#include "App/library/LibraryColors.h"
#include "App/library/LibraryScene.h"
#include "App/library/TagScrollItem.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/TapEvent.h"

void LibraryScene::_wireTabButtons() {
    const auto wire = [this](const char* button, const char* source, Tab tab) {
        // The click handlers outlive the local `wire`, so they take the source and the tab by
        // value.
        setOnClick(*_screenNode, button, [this, source, tab] {
            logTap(source);
            _openTab(tab);
        });
    };
    wire("btnLibrary", "library.library", Tab::Library);
    wire("btnDaily", "library.daily", Tab::Daily);
    wire("btnOwn", "library.own", Tab::Own);
    wire("btnMore", "library.more", Tab::More);
    wire("btnEmptyOwn", "library.empty.own", Tab::Library);
}

// Shows one root and hides the others. The visibility of the roots is also the only record of
// which tab is open, and _updateAtiveTab reads it from there.
void LibraryScene::_openTab(Tab tab) {
    struct Item {
        Tab tab;
        engine::Node* root;
        const char* title;
        const char* text;
        const char* sprite;
    };
    const Item items[] = {
        {Tab::Library, _rootLibrary, "Library", "t-Library", "sp-btnLibrary"},
        {Tab::Daily, _rootDaily, "Daily", "t-Daily", "sp-btnDaily"},
        {Tab::Own, _rootOwn, "Owned", "t-Own", "sp-btnOwn"},
        {Tab::More, _rootMore, "Settings", "t-More", "sp-btnMore"},
    };
    for (const Item& item : items) {
        const bool isOpen = item.tab == tab;
        const FColor_t color = isOpen ? LibraryColors::kAccent : LibraryColors::kInactive;
        item.root->setVisible(isOpen);
        partOf(*_screenNode, item.text).setColor(color);
        partOf(*_screenNode, item.sprite).setColor(color);
        partOf(*_screenNode, std::string(item.sprite) + "-glow").setVisible(isOpen);
        if (isOpen) setLabelText(*_screenNode, "lHeaderTitle", item.title);
    }
    // Comes after the roots have changed, because a row counts as seen only if its grid is
    // visible. This stops the icons of the tab being left and starts those of the one being
    // opened.
    _forEachGrid([this](FScrollCtrl* grid) { _updateItemsVisible(grid); });
    // `true` means that opening a tab whose content has failed asks for the catalogue again.
    _updateAtiveTab(true);
}

void LibraryScene::_updateAtiveTab(bool reload) {
    if (_rootLibrary->isVisible()) {
        _loadTabLibraryActive(reload);
    } else if (_rootDaily->isVisible()) {
        _loadTabDaily(reload);
    } else if (_rootOwn->isVisible()) {
        _loadTabOwn();
    }
}

void LibraryScene::_loadTabLibraryActive(bool reload) {
    for (TagScrollItem* page : _tagPages) {
        if (page->active) _loadTabLibrary(reload, page);
    }
}

// Takes an unloaded page one of three ways: it shows that the page is waiting, starts the
// catalogue again, or fills the grid. `reload` matters only after a failure, where `true` retries
// and `false` shows the notice.
void LibraryScene::_loadTabLibrary(bool reload, TagScrollItem* page) {
    if (page->loaded) return;
    const bool hasFailed = page->isContentFailed();
    const bool isWaiting = !hasFailed && !page->isContentReady();
    page->showLoading(isWaiting);
    _showDailyLoading(isWaiting);

    if (isWaiting) {
        _clearGrid(page->grid);
        page->showEmptyMessage(false);
        // Daily pictures come from the same catalogue, so that tab is emptied as well.
        _unloadDaily();
    } else if (hasFailed && reload) {
        // For You counts a failed removal as its own failure. Without this step it would still be
        // failed after the catalogue had loaded well.
        if (_removeRecommendationState == State::Failed) _removeRecommendationState = State::Waiting;
        _unloadPages();
        _retryContent();
        // The retry has set the content to Processing, so this second pass does not come back to
        // the retry.
        _updateAtiveTab(false);
    } else {
        _loadScrollLibraryAsIs(page);
        // A page filled after a failure stays unloaded, so the next opening can retry it.
        page->loaded = !hasFailed;
    }
}

// The same three ways as _loadTabLibrary, but judged by the state of the catalogue alone; a
// removal in progress does not hold this tab up.
void LibraryScene::_loadTabDaily(bool reload) {
    if (_dailyLoaded) return;
    const bool hasFailed = _contentState == State::Failed;
    const bool isWaiting = !hasFailed && _contentState != State::Done;
    _showDailyLoading(isWaiting);

    if (isWaiting) {
        _unloadDaily();
    } else if (hasFailed && reload) {
        _retryContent();
        _updateAtiveTab(false);
    } else {
        _loadScrollDailyAsIs();
        _dailyLoaded = !hasFailed;
    }
}

void LibraryScene::_showDailyLoading(bool show) {
    AppUtils::animateLoading(_loadingDaily, show);
    partOf(*_screenNode, "loadingCaption-Daily").setVisible(show);
}

void LibraryScene::_refillForYouIfShown() {
    // If the page is not on screen, its cleared `loaded` flag is enough, and it is filled when it
    // is next opened. `false` shows a failed removal instead of retrying.
    if (_rootLibrary->isVisible() && _forYouPage->active) _loadTabLibrary(false, _forYouPage);
}
