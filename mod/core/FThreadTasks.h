#pragma once

#include <functional>

#include "mod/core/FObjectsHeap.h"
#include "mod/core/FSync.h"

/// Runs closures on a bounded number of worker threads, the newest closure first. Workers start when there is work and
/// end when there is none, so an idle pool has no thread. Any thread may use it, its own tasks included.
class FThreadTasks {
public:
    class Task : public FObjectRef {
    public:
        explicit Task(std::function<void()> closure) : _closure(std::move(closure)) {}
        /// Does nothing for an empty closure.
        virtual void run();

    private:
        std::function<void()> _closure;
    };

    /// At first there may be as many workers as the hardware has threads.
    FThreadTasks();
    /// Waits for the workers, which first empty the queue. Tasks that have no worker to run them are dropped.
    ~FThreadTasks();

    /// Queues a copy of `closure`, which must not throw.
    void add(const std::function<void()>& closure);

    /// With 0, tasks only queue up. Workers that are running stay, even when they are now too many.
    void setMaxCount(int count);

    /// Returns when the queue is empty and every worker has ended. Not from one of the pool's own tasks.
    void wait();

private:
    /// Starts one more worker, if there may be one. Under the lock.
    bool _run();
    static void _thread(FThreadTasks* pool) { pool->thread(); }
    /// A worker's whole life.
    void thread();

    FSync _sync;
    FSync::Condition _changed{_sync};
    FObjectsHeap<Task> _queue;
    int _runningCount = 0;
    int _maxCount;
};
