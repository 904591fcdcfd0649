#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "mod/core/FSync.h"

/// Whether the player has consented, as the Android side reports it, and what waits for that. Any thread.
class ConsentLifeCycle {
public:
    static ConsentLifeCycle instance;

    bool isConsented() const { return _consented; }

    /// Calls `function` at once when there is consent, otherwise on the thread that brings it.
    void callAfterConsented(std::function<void()> function);

    /// Records the consent and calls the waiting functions, oldest first.
    void onConsented();

    /// Withdraws the consent. Functions that wait go on waiting.
    void onResetConsented() { _consented = false; }

private:
    FSync _lock;
    std::vector<std::function<void()>> _queue;
    std::atomic<bool> _consented = false;
};
