#pragma once

#include <cstdint>

/// Says when the process has grown so large that Android would ask it to trim its memory.
class MemoryWatch {
public:
    static constexpr int64_t kLimitBytes = int64_t{512} << 20;

    explicit MemoryWatch(int64_t limitBytes = kLimitBytes) : _limitBytes(limitBytes) {}

    /// True once each time that the resident size passes the limit. It looks once a second on the clock of `time`.
    bool hasPassedLimit(double time);

private:
    int64_t _limitBytes;
    double _nextLook = 0;
    bool _isOver = false;
};
