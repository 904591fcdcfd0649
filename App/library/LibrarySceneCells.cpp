// The cells of the grids: when they are built, how their icons reach them, and what a tap on one opens.

#include "App/library/Catalogue.h"
#include "App/library/IconCell.h"
#include "App/library/LibraryPreGamePopup.h"
#include "App/library/LibraryScene.h"
#include "App/library/LibraryScrollLine.h"
#include "App/services/AppEvent.h"
#include "App/services/DownloadManager.h"
#include "App/services/IconTextureManager.h"
#include "App/widgets/Popups.h"
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"
#include "mod/ftarvo/FWindowsManager.h"
#include "mod/ftarvocore/FTarvo.h"

// Builds a row the first time it is seen and from then on only turns its icon tasks on and off. A
// row counts as seen when it lies in the grid's view and the grid itself is visible, so the grids
// of closed tabs load no icons.
void LibraryScene::scrollCtrlUpdateVisible(FScrollCtrl* grid, FScrollCtrl::Item& row) {
    const bool isSeen = row.isVisible() && FTarvo::isVisibleInHierarchy(grid->node);
    // A row that has never been seen has no nodes and no tasks, so there is nothing to switch off.
    if (!isSeen && !row.node()) return;
    const LibraryScrollLine* line = LibraryScrollLine::of(row);
    if (!line) return;
    if (!row.node()) _buildRow(*grid, row);

    for (LibraryIconData* entry : line->icons) {
        IconCell::setSeen(*entry->iconNode, isSeen);
        if (entry->iconDownload) {
            entry->iconDownload->allow(isSeen);
            // A container that has left the cache is being fetched again, and the texture must wait for it.
            if (entry->iconDownload->task().state() != State::Done) entry->iconDownloaded = false;
        }
        // An entry without a download needs only to be seen. One with a download also needs its
        // file, because the texture is made from it.
        entry->iconTexture->allow(isSeen && (!entry->iconDownload || entry->iconDownloaded));
    }
}

// For changes that happen without scrolling, such as opening a tab or switching the tag page,
// after which rows may be seen or hidden where they stand.
void LibraryScene::_updateItemsVisible(FScrollCtrl* grid) {
    for (FScrollCtrl::Item* item : grid->items()) scrollCtrlUpdateVisible(grid, *item);
}

void LibraryScene::_buildRow(FScrollCtrl& grid, FScrollCtrl::Item& row) {
    engine::Node* rowNode = engine::Node::create();
    grid.setItemNode(&row, rowNode);
    // Each tag page has a grid of its own, and all of those lie under the library's root, so any
    // grid other than the two named ones belongs there.
    const engine::Node* tabRoot = &grid == _scrollDaily ? _rootDaily : &grid == _scrollOwn ? _rootOwn : _rootLibrary;

    const auto side = static_cast<float>(row.length());
    for (LibraryIconData* entry : LibraryScrollLine::of(row)->icons) {
        entry->iconNode = IconCell::create(*_iconPrefab, *entry, side);
        // The cells are squares as wide as the row is long, and the number of children already
        // added gives the column. With a side of 100 they start at 0, 100, 200.
        entry->iconNode->setPosition({side * static_cast<float>(rowNode->children().size()), 0});
        rowNode->addChild(entry->iconNode);
        // The handler keeps a copy of the entry, so a tap does not depend on the grid's own entry.
        // What changes in that entry after the row is built does not reach the popup.
        setOnClick(*entry->iconNode, "button", [this, tapped = *entry] { _openPreGamePopup(tapped); });
        _requestIcon({entry, &row, &grid, tabRoot});
    }
}

// An entry with pid 0 needs two steps, the download of a file and then the texture from it; any
// other takes its texture by pid in one. Both tasks are entered in _iconTasks, which is how
// _onIconDownload and _onIconTexture find the cells to update.
void LibraryScene::_requestIcon(const IconTaskIndex::Item_t& cell) {
    const AppUtils& hub = *AppUtils::shared;
    LibraryIconData& entry = *cell.entry;
    const bool isRemote = entry.pid == 0;
    if (isRemote) {
        entry.iconDownload = hub.fileDownloads->get<DownloadTask>(AppUtils::hash(entry.iconPath), 0,
                                                                  hub.contentBaseUrl + entry.iconPath);
        _iconTasks.add(entry.iconDownload->task(), cell);
    }
    const IconUrl url = isRemote ? IconUrl::downloaded(entry.iconPath) : IconUrl::installed(entry.pid);
    entry.iconTexture = hub.icons->get<IconTextureTask>(url.assid(), 0, url);
    _iconTasks.add(entry.iconTexture->task(), cell);
}

// One task can serve several cells, as the key is the hash of the icon's path, so every waiting
// cell is updated.
void LibraryScene::_onIconDownload(Task& task, State state) {
    if (state == State::Failed) AppUtils::internalError("library.icon.download", 0);
    for (const IconTaskIndex::Item_t& cell : _iconTasks.waitingFor(task)) {
        if (state == State::Failed) {
            IconCell::showFailure(*cell.entry->iconNode);
        } else if (state == State::Done) {
            cell.entry->iconDownloaded = true;
            // A cell that has scrolled away meanwhile gets only the flag. scrollCtrlUpdateVisible
            // lets its texture load when it is seen again.
            cell.entry->iconTexture->allow(cell.isVisible());
        }
    }
    if (const auto popup = _preGamePopup) popup->updateWaitDownload(task, state);
}

void LibraryScene::_onIconTexture(Task& task, State state) {
    if (state == State::Failed) AppUtils::internalError("library.icon.texture", 0);
    for (const IconTaskIndex::Item_t& cell : _iconTasks.waitingFor(task)) {
        engine::Node& iconNode = *cell.entry->iconNode;
        // Waiting puts the cell back to its placeholder, so the icon can disappear and return
        // without the row being built again.
        if (state == State::Waiting) {
            IconCell::showWaiting(iconNode, cell.isVisible());
        } else if (state == State::Failed) {
            IconCell::showFailure(iconNode);
        } else if (state == State::Done) {
            IconCell::showIcon(iconNode, cell.entry->iconTexture->task(), cell.entry->progress);
            if (cell.isVisible()) _iconLoadedCounter.append();
        }
    }
    if (const auto popup = _preGamePopup) popup->updateWaitTexture(task, state);
}

void LibraryScene::applicationMemoryWarning() {
    _forEachGrid([this](FScrollCtrl* grid) { memoryWarningScroll(grid); });
}

// Puts built rows outside the view back to their waiting look but keeps their nodes. Rows in view
// are left alone, and rows without a node have nothing to give up.
void LibraryScene::memoryWarningScroll(FScrollCtrl* grid) {
    for (const FScrollCtrl::Item* row : grid->items()) {
        const LibraryScrollLine* line = LibraryScrollLine::of(*row);
        if (!line || !row->node() || row->isVisible()) continue;
        for (const LibraryIconData* entry : line->icons) IconCell::showWaiting(*entry->iconNode, false);
    }
}

void LibraryScene::_openPreGamePopup(const LibraryIconData& entry) {
    AppEvent("tap")
        .sparam("source", "library.picture")
        .sparam("event_source", entry.source)
        .iparam("spid", entry.spid)
        .log();
    // The earlier popup is closed before the member takes the new one. Both callbacks compare
    // their window with the member, so an earlier popup that finishes closing late can neither
    // clear the new one nor start a removal.
    if (const auto earlier = _preGamePopup) earlier->close(false);

    _preGamePopup = &createPopup<LibraryPreGamePopup>("LibraryStartGame");
    // The spid is captured by value because `entry` is a reference, and the popup closes long
    // after this call has returned.
    _preGamePopup->onCloseBegan = [this, spid = entry.spid](FWindow* window) {
        if (window == _preGamePopup && _preGamePopup->removeRecommendationConfirmed) _removeRecommendation(spid);
    };
    _preGamePopup->onClosed = [this](FWindow* window) {
        if (window == _preGamePopup) _preGamePopup.clear();
    };
    LibraryIconData opened = entry;
    // The cards of the Own tab come from the database, and the popup may have to fetch a picture's files again.
    if (opened.gamePath.empty()) {
        for (const DoubleJson& element : Catalogue::allPictures(_content)) {
            // The first element with the same id supplies the missing details. If the picture is
            // not in the catalogue, the popup opens with what the database gave.
            if (element.asInt64("", "id") != opened.spid) continue;
            opened.setInfo(element);
            break;
        }
    }
    _preGamePopup->initialize(opened);
    pWindowsManager->open(_preGamePopup, true);
}
