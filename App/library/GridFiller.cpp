/*
 * Lays out library pictures in a scrolling grid, a fixed number to a row. Entries are created and
 * then added one by one, each with an address to return to; finish must come last, as it scrolls
 * to the picture the pending address names.
 */
#include "App/library/GridFiller.h"

#include <algorithm>

#include "App/library/ReturnUrl.h"
#include "App/services/AppUtils.h"

namespace {

constexpr int kPhoneColumns = 2;
constexpr float kMinTabletCell = 150;
constexpr double kTargetRowOffset = -8;

int columnsOf(const FScrollCtrl& grid) {
    if (!AppUtils::shared->isPadLayout) return kPhoneColumns;
    // A grid 800 wide gets 800 / 150 = 5 columns; the minimum of 1 keeps the later division valid.
    return std::max(1, static_cast<int>(grid.node->contentSize().width / kMinTabletCell));
}

}  // namespace

GridFiller::GridFiller(FScrollCtrl& grid, const Url& pendingUrl, const char* gridCode, int64_t tagId)
    : _grid(grid),
      _returnUrl(ReturnUrl::forGrid(gridCode, tagId)),
      _target(ReturnUrl::pictureIn(pendingUrl, gridCode)),
      _columns(columnsOf(grid)) {}

FObjectWrapper<LibraryIconData> GridFiller::createEntry(const DoubleJson& element) {
    FObjectWrapper<LibraryIconData> entry;
    entry.create()->setInfo(element);
    entry->load_spid(_pictures);
    entry->completed = wasSolved(entry->spid);
    return entry;
}

void GridFiller::add(LibraryIconData* entry, const char* source, int64_t id) {
    entry->source = source;
    entry->returnUrl = _returnUrl;
    entry->returnUrl.query.emplace(ReturnUrl::kPictureKey, std::to_string(id));

    if (!_line || _line->icons.count == _columns) {
        const double width = std::max(0.0f, _grid.node->contentSize().width);
        // A row is as long as a cell is wide, so cells are square.
        _row = _grid.addItem(nullptr, width / _columns);
        _row->object = _line = new LibraryScrollLine;
    }
    _line->icons.add(entry);
    if (id == _target) _targetRow = _row;
    _isEmpty = false;
}

void GridFiller::addRow(engine::Node* row, double length) {
    _grid.addItem(row, length);
    // The next picture starts a new row below this one, even if the last was not full.
    _line = nullptr;
}

void GridFiller::finish() {
    addRow(nullptr, kMargin);
    _grid.scrollToStart();
    if (_targetRow) _grid.scrollForVisible(_targetRow, kTargetRowOffset, true, true);
}
