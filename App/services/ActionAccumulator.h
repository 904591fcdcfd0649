#pragma once

#include <cstdint>
#include <functional>

/// Folds a burst of repeated actions into one report, made 0.2 s after the first of them. Main thread only.
class ActionAccumulator {
public:
    /// Receives the number of actions in a burst. A burst that finds it empty is an internal error.
    std::function<void(int64_t count)> action;

    /// Counts one action.
    void append();

    /// Reports a burst that is old enough. Call it every frame.
    void update();

    /// Reports a burst whatever its age; for when the owner goes away.
    void flush();

private:
    void _report(const char* errorSource);

    double _start = 0;
    int64_t _count = 0;
};
