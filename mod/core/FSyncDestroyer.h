#pragma once

#include "mod/core/FSync.h"

/// Lets the exit path stop background work and wait for it. Work counts itself in with a Blocker or a Stack, on any
/// thread.
class FSyncDestroyer {
public:
    /// Holds shutdown back while a long loop runs. The loop asks `shouldStop` between items of work.
    class Blocker {
    public:
        explicit Blocker(FSyncDestroyer& destroyer);
        Blocker(const Blocker&) = delete;
        Blocker& operator=(const Blocker&) = delete;
        virtual ~Blocker();

        bool shouldStop() const;

    private:
        FSyncDestroyer& _destroyer;
    };

    /// Holds shutdown back during a short piece of work, which is skipped when `stopped`.
    class Stack {
        // Counted in before the flag is read, or `destroy` could return between the two and miss the work.
        Blocker _blocker;

    public:
        explicit Stack(FSyncDestroyer& destroyer) : _blocker(destroyer), stopped(_blocker.shouldStop()) {}
        virtual ~Stack() = default;

        /// Whether shutdown had begun when the guard was made.
        const bool stopped;
    };

    static FSyncDestroyer shared;

    virtual ~FSyncDestroyer() = default;

    /// Begins shutdown, for good, and returns once no guard is alive.
    void destroy();

private:
    FSync _stopLock;
    FSync _activeLock;
    FSync::Condition _activeCondition{_activeLock};
    bool _stopping = false;
    int _active = 0;
};
