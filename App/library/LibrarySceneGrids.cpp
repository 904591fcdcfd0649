// Which pictures each of the library's grids lists.

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "App/library/Catalogue.h"
#include "App/library/DailyPictures.h"
#include "App/library/GridFiller.h"
#include "App/library/LibraryScene.h"
#include "App/library/ReturnUrl.h"
#include "App/library/SuggestionStrip.h"
#include "App/library/TagScrollItem.h"
#include "App/services/AppSettings.h"
#include "App/services/SettingKeys.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/TapEvent.h"
#include "mod/sql/Query.h"

namespace {

constexpr double kErrorRowHeight = 50;

/// The player's choice to leave finished pictures out of the library's pages.
class CompletedFilter {
public:
    // Only pictures with a pid can be hidden: with the filter on, pid 7 at progress 1 is left out,
    // while pid 7 at 0.99 and any entry with pid 0 stay.
    bool hides(const LibraryIconData& entry) const { return _isOn && entry.pid != 0 && entry.progress >= 1; }

private:
    // Read once when the filter is made, so one fill keeps to one answer and a changed setting
    // takes effect at the next fill.
    const bool _isOn = AppSettings::get<bool>(SettingKeys::isHideCompletedInLibrary);
};

}  // namespace

// Empties the page and fills it by its kind. After a failure the notice comes first and the
// pictures of the stored copy may still follow; the Sandbox shows the empty message instead.
void LibraryScene::_loadScrollLibraryAsIs(TagScrollItem* page) {
    _clearGrid(page->grid);
    page->grid->addItem(nullptr, GridFiller::kMargin);
    const bool hasFailed = page->isContentFailed();
    if (hasFailed) _reportContentFailure(*page->grid, "library");

    if (page->kind == TagScrollItem::Kind::Recommendations) {
        _loadScrollRecommendationsAsIs2();
    } else if (page->kind != TagScrollItem::Kind::Sandbox) {
        _loadScrollPictures(*page);
    } else if (hasFailed) {
        page->grid->scrollToStart();
        page->showEmptyMessage(true);
    } else {
        _loadScrollSandboxAsIs();
    }
}

void LibraryScene::_reportContentFailure(FScrollCtrl& grid, const std::string& tabName) {
    // The first failure opens a popup and later ones get a row inside the grid. The flag is shared
    // through AppUtils, so a popup shown for one tab also counts for the others.
    if (!std::exchange(AppUtils::shared->newContentErrorShown, true)) {
        return AppUtils::showErrorPopup(
            pWindowsManager, tabName + ".newcontent.popup", _contentMessage,
            "New content has not been downloaded.\nPlease, check your internet connection.");
    }
    engine::Node* row = createPrefab("ErrorMessageScrollItem");
    setLabelText(*row, "label", "New content has not been downloaded. Please, check your internet connection.");
    setOnClick(*row, "btnReload", [this, tabName] {
        logTap(tabName + ".reload");
        // `true` asks for the catalogue again. A failed page was not marked as loaded, so the
        // request is not skipped.
        _updateAtiveTab(true);
    });
    grid.addItem(row, kErrorRowHeight);
    AppEvent("error_ui").sparam("source", tabName + ".newcontent.inline").log();
}

// Serves All Library and the single tags alike; they differ in the suggestion strip, the source of
// the pictures and the name given to the filler.
void LibraryScene::_loadScrollPictures(TagScrollItem& page) {
    const bool isAll = page.kind == TagScrollItem::Kind::Library;
    if (isAll) {
        addSuggestionStrip(*page.grid, Catalogue::library(_content).asArray("ST", "suggestion_tags"),
                           [this](const TagsDB::Tag& tag) { _addPlayerTag(tag); });
    }

    // This is the baseline set by _startContent, not the setting that is raised further down.
    // Comparing with the setting would drop the labels at the second fill.
    const int64_t lastSeenOrder = AppUtils::shared->picturesLastViewOrder;
    const int64_t newLabelDelay = Catalogue::settings(_content).asInt64("dnl", "delay_new_label");
    const CompletedFilter filter;
    GridFiller filler(*page.grid, _pendingUrl, ReturnUrl::kLibraryPage, page.id);
    std::optional<int64_t> highestOrder;
    for (const DoubleJson& element :
         isAll ? Catalogue::allPictures(_content) : Catalogue::tagPictures(_content, page.id)) {
        const FObjectWrapper<LibraryIconData> entry = filler.createEntry(element);
        if (filter.hides(*entry)) continue;
        const int64_t order = element.asInt64("vo", "vieworder");
        // Both numbers are the server's, so their sum may not fit 64 bits.
        entry->isNew =
            entry->pid == 0 && lastSeenOrder != 0 && static_cast<long double>(order) + newLabelDelay > lastSeenOrder;
        highestOrder = std::max(highestOrder.value_or(order), order);
        filler.add(entry, isAll ? "library" : "tag");
    }
    // An empty optional compares less than any number, so a page that lists nothing leaves the
    // setting alone. The setting can only grow here.
    if (highestOrder > AppSettings::get<int64_t>(SettingKeys::picturesLastViewOrder)) {
        AppSettings::set(SettingKeys::picturesLastViewOrder, *highestOrder);
    }
    filler.finish();
    page.showEmptyMessage(filler.isEmpty());
}

// Lists the server's recommendations for the player first, then the catalogue's general ones,
// without those already listed, completed or removed by the player.
void LibraryScene::_loadScrollRecommendationsAsIs2() {
    GridFiller filler(*_forYouPage->grid, _pendingUrl, ReturnUrl::kForYou);
    // Cleared so that a later refill of the grid does not follow the same way back again.
    _pendingUrl.clear();

    const CompletedFilter filter;
    std::unordered_set<int64_t> listed;
    const auto list = [&](LibraryIconData* entry, const char* source) {
        if (filter.hides(*entry)) return;
        entry->recommended = true;
        filler.add(entry, source);
        // Only listed pictures are remembered. The check for duplicates is made in the second
        // loop, so it drops a general recommendation that repeats either list, while the first
        // list is taken as the server sent it.
        listed.insert(entry->spid);
    };

    for (const DoubleJson& element : *AppUtils::shared->recommendations) {
        list(filler.createEntry(element), "recommendation");
    }
    CachedHistoryRemoveRecommendations removed;
    for (const DoubleJson& element : _content.asArray("GR", "")) {
        const FObjectWrapper<LibraryIconData> entry = filler.createEntry(element);
        if (listed.contains(entry->spid) || entry->completed || removed.wasRemoved(entry->spid)) continue;
        list(entry, "global_recommendation");
    }
    filler.finish();
    _forYouPage->showEmptyMessage(filler.isEmpty());
}

// The notice does not end the fill: after a failure the daily pictures of the stored copy are
// listed below it. Finished pictures are not filtered out here.
void LibraryScene::_loadScrollDailyAsIs() {
    _clearGrid(_scrollDaily);
    _scrollDaily->addItem(nullptr, GridFiller::kMargin);
    if (_contentState == State::Failed) _reportContentFailure(*_scrollDaily, "daily");

    GridFiller filler(*_scrollDaily, _pendingUrl, ReturnUrl::kDaily);
    _pendingUrl.clear();
    addDailyPictures(filler, Catalogue::library(_content).asArray("D", "daily"));
    filler.finish();
}

void LibraryScene::_loadTabOwn() {
    // This tab reads the database alone, so it has no waiting or failed state. It is filled once,
    // and again only after the flag has been cleared, as navigate does.
    if (std::exchange(_ownLoaded, true)) return;
    _clearGrid(_scrollOwn);
    _scrollOwn->addItem(nullptr, GridFiller::kMargin);
    GridFiller filler(*_scrollOwn, _pendingUrl, ReturnUrl::kOwn);
    _pendingUrl.clear();

    // One buffer for all rows: each fetch writes pid, spid and progress into it, and a copy
    // becomes the card. `completed` must be set for every row, or the value of the previous one
    // would remain.
    LibraryIconData row;
    SQL::Query query;
    query.Select().Buff("pid", &row.pid).Comma().Buff("spid", &row.spid).Comma().Buff("progress", &row.progress);
    // Rows with spid 0 are left out. The last touched picture comes first, and of two touched at
    // the same time the one with the higher pid.
    query.From("pictures").Where().NotEq(SQL::Field("spid"), 0).OrderBy("lasttouch DESC, pid DESC");
    query.execute(AppUtils::shared->database);
    while (query.fetch()) {
        row.completed = filler.wasSolved(row.spid);
        filler.add(new LibraryIconData(row), "own", row.pid);
    }
    filler.finish();
    partOf(*_screenNode, "empty-Own").setVisible(filler.isEmpty());
}
