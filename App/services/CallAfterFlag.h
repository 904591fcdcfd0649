#pragma once

#include <functional>
#include <vector>

#include "mod/core/FSync.h"

/// A gate that opens once: until then it keeps the functions it is given, afterwards it calls them at once.
/// Any thread. Functions run with the gate's lock held, and may use the gate themselves.
class CallAfterFlag {
public:
    void callAfter(std::function<void()> function);

    /// Opens the gate and calls the waiting functions, oldest first, on this thread.
    void setDone();

private:
    FSync _lock;
    std::vector<std::function<void()>> _queue;
    bool _done = false;
};
