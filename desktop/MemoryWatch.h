#pragma once

#include <cstdint>

/// Says when the process has grown so large that Android would ask it to trim its memory, and gives back to the
/// system what the game frees in answer. Main thread only.
///
/// The first warning comes when the resident size passes the limit. The C library keeps the heap that the game frees,
/// so after a warning `releaseFreedMemory` hands it back to the system, and the size falls. The game has passed the
/// limit again when it is above the limit and has grown by `kRiseBytes` over the lowest size seen since the last
/// warning. After a trim that brought it at least `kRiseBytes` below the limit, that is at the limit itself, whenever
/// the game gets there again. What a trim cannot free is not the game's to let go of: a size that stays above the
/// limit, or that sways about it, is warned once for every such rise, and not each second.
class MemoryWatch {
public:
    static constexpr int64_t kLimitBytes = int64_t{512} << 20;
    static constexpr int64_t kRiseBytes = int64_t{32} << 20;

    explicit MemoryWatch(int64_t limitBytes = kLimitBytes, int64_t riseBytes = kRiseBytes)
        : _limitBytes(limitBytes), _riseBytes(riseBytes) {}

    /// True when the game should be warned now. It looks once a second on the clock of `time`.
    bool hasPassedLimit(double time);

    /// Returns the heap that the game has freed to the system. After the game has handled a warning, when what it let
    /// go of has been released.
    void releaseFreedMemory();

private:
    void _see(int64_t bytes);

    int64_t _limitBytes;
    int64_t _riseBytes;
    double _nextLook = 0;
    /// The lowest resident size since the last warning; none before the first.
    int64_t _lowestBytes = 0;
    bool _hasWarned = false;
};
