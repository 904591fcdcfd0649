#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "App/library/LibraryScrollLine.h"
#include "App/services/CachedHistory.h"
#include "App/services/CachedPictures.h"
#include "App/services/Url.h"

class DoubleJson;

/// Appends pictures to a grid in rows of square cells, and remembers the row that the player is coming back to. Lives
/// on the stack for one fill, and reads each table at most once.
class GridFiller {
public:
    /// The room before a grid's first item and after its last.
    static constexpr double kMargin = 5;

    /// `gridCode` and `tagId` make the entries' return Url; `pendingUrl` may name the picture to scroll to.
    GridFiller(FScrollCtrl& grid, const Url& pendingUrl, const char* gridCode, int64_t tagId = 0);

    /// The entry of a picture element of the catalogue, with what the database knows about it. Not yet in the grid.
    FObjectWrapper<LibraryIconData> createEntry(const DoubleJson& element);
    bool wasSolved(int64_t spid) { return _completed.wasSolved(spid); }

    /// Appends the entry, which its return Url will know as `id`.
    void add(LibraryIconData* entry, const char* source, int64_t id);
    void add(LibraryIconData* entry, const char* source) { add(entry, source, entry->spid); }
    /// Appends something other than a picture. The next picture starts a new row.
    void addRow(engine::Node* row, double length);
    bool isEmpty() const { return _isEmpty; }

    /// Ends the grid and scrolls it to its start, from where it glides to the pending Url's picture.
    void finish();

private:
    FScrollCtrl& _grid;
    const Url _returnUrl;
    const std::optional<int64_t> _target;
    const int _columns;
    CachedPictures _pictures;
    CachedHistoryCompleted _completed;

    FScrollCtrl::Item* _row = nullptr;
    LibraryScrollLine* _line = nullptr;
    FScrollCtrl::Item* _targetRow = nullptr;
    bool _isEmpty = true;
};
