#pragma once

#include <cstdint>
#include <functional>

#include "App/services/TwoSlotFile.h"
#include "mod/core/FImage.h"

/// Records in which order a picture's pixels are coloured, for its replay: 255 for the first ones down to 1 for the
/// last, 0 for those not coloured yet. The file "asaveAnimation" keeps the recording safe from a crash; from start() to
/// commit() it belongs to the picture in the setting "asavepid". Failures go to AppUtils::internalError and answer
/// false. Main thread only.
class GameActiveSaveAnimation {
public:
    static GameActiveSaveAnimation shared;

    /// Opens the file. Call once the documents directory is known. A failure is reported, and the reads and start()
    /// open it again: until a read gets through, it is taken to hold a recording that is still to be committed.
    void initialize();

    /// Begins recording for a picture with this progress map; when `continuing`, after the order stored for it. Painted
    /// pixels that have no order, because it was lost or damaged, get one row by row. False, after a report, when the
    /// stored order is there but cannot be read.
    bool start(const FImageBuffer<uint8_t>& map, int64_t pid, bool continuing);

    /// One block is one stroke: blockCommit() saves the recording if the block added to it.
    void blockStart() { _isBlockEmpty = true; }
    /// Makes this the next pixel in the order, unless it is in it already or lies outside the picture.
    void blockDrawPixel(int x, int y) {
        if (x < 0 || y < 0 || x >= _order.width || y >= _order.height) return;
        uint8_t& value = *_order.pixelAt(x, y);
        if (value != 0) return;
        value = _nextValue();
        _isBlockEmpty = false;
    }
    /// A refused write is reported; the slot written before is still the newest, and the recording is written again
    /// by the next block, saveAgain() or a commit.
    void blockCommit();

    /// Writes the recording if the disk refused it last. True when nothing is left unsaved.
    bool saveAgain();

    /// The order recorded so far.
    const FImageBuffer<uint8_t>& order() const { return _order; }

    /// Writes the picture's order file, the completed one when `done`, and ends the recording; after a failure it goes
    /// on. Either way `out`, when given, receives a copy of the order. `confirm`, when set, runs once the file is
    /// written and while the crash-safe copy still exists; its false is a failure too.
    bool commit(int64_t pid, bool done, FImage* out, const std::function<bool()>& confirm = {});

    /// Commits the recording under way when the disk refused it, else the last one saved, which an earlier run may
    /// have left; true when there is none. A save that is damaged beyond use answers false and is discarded; one that
    /// cannot be read answers false and is kept.
    bool commitActive(int64_t pid);

    /// As commit() with `done`, for the game that ended in `map`, fully painted: from the recording under way, or else
    /// from the last one saved, which an earlier run may have left. The pixels that that one lacks get an order row by
    /// row. A last one saved that cannot be read answers false, and is kept.
    bool commitCompleted(int64_t pid, const FImageBuffer<uint8_t>& map, const std::function<bool()>& confirm);

    /// Whether a recording still waits to be committed. While one does, "asavepid" must stay.
    bool hasPendingSave() const { return _isRefused || !_file.isEmpty(); }

    /// Reads a completed picture's order. False, without a report, when it has none.
    static bool loadAnimation(int64_t pid, FImage& image);

private:
    /// Reads the last saved recording. Reports a save that is damaged beyond use or cannot be read.
    TwoSlotFile::ReadResult _readSaved();
    /// Makes the recording one of `map`'s size: the one under way, else the last one saved, else a new one. The painted
    /// pixels that it lacks get an order row by row. False when the last one saved is there but cannot be read.
    bool _takeRecordingOf(const FImageBuffer<uint8_t>& map);
    bool _save();
    /// False when the order is there but cannot be read.
    bool _loadStored(int64_t pid);
    void _catchUp(const FImageBuffer<uint8_t>& map);
    uint8_t _nextValue();

    TwoSlotFile _file;
    FImageBuffer<uint8_t> _order;
    int64_t _stampedCount = 0;
    bool _isBlockEmpty = true;
    /// The disk refused the last write of the recording, which is newer than the file's.
    bool _isRefused = false;
};
