/*
 * These tests check a thread pool whose maximum number of workers can change while tasks are
 * queued. A maximum of 0 holds tasks back, which lets a test build a queue before anything runs.
 * Waiting for the pool comes before results are read, so plain variables can be used when there is
 * one worker.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>

#include "mod/core/FThreadTasks.h"

TEST(ThreadTasksThreads, OneWorkerTakesTheNewestTaskFirst) {
    FThreadTasks pool;
    // Waiting on an unused pool must return at once.
    pool.wait();
    pool.setMaxCount(0);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) pool.add([&, i] { order.push_back(i); });
    // An empty function is accepted and dropped, for calling it would throw.
    pool.add({});
    EXPECT_THAT(order, testing::IsEmpty());

    pool.setMaxCount(1);
    pool.wait();
    EXPECT_THAT(order, testing::ElementsAre(2, 1, 0));
}

TEST(ThreadTasksThreads, RaisingTheMaximumRunsQueuedTasksSideBySide) {
    // Each task waits for the other, so running them one after the other would never finish.
    std::latch bothRunning(2);
    FThreadTasks pool;
    pool.setMaxCount(0);
    for (int i = 0; i < 2; ++i) pool.add([&] { bothRunning.arrive_and_wait(); });
    pool.setMaxCount(2);
    pool.wait();
    EXPECT_TRUE(bothRunning.try_wait());
}

TEST(ThreadTasksThreads, UnderStressEveryTaskRunsOnceAndNeverTooManyAtATime) {
    constexpr int kWorkers = 3, kProducers = 4, kRounds = 150;
    std::atomic<int> done = 0, active = 0, excess = 0;
    const auto work = [&] {
        // Counts the moments with more than three tasks inside. The yield below keeps a task there
        // longer, so overlaps are likelier.
        if (++active > kWorkers) ++excess;
        std::this_thread::yield();
        --active;
        ++done;
    };
    FThreadTasks pool;
    pool.setMaxCount(kWorkers);
    std::vector<std::jthread> producers;
    for (int i = 0; i < kProducers; ++i) {
        producers.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                pool.add(work);
                // A task adds another from inside a worker, so the queue can grow while the pool
                // is being waited for.
                pool.add([&] { pool.add(work); });
                // Workers that start on an empty queue must end too, or this would never return.
                if (round % 5 == 0) pool.wait();
            }
        });
    }
    // Destroying the threads joins them, so no producer can add tasks after the final wait.
    producers.clear();
    pool.wait();
    // Each round leads to two runs of work, one direct and one nested: 2 * 4 * 150 = 1200.
    EXPECT_EQ(done, 2 * kProducers * kRounds);
    EXPECT_EQ(excess, 0);
}

TEST(ThreadTasksThreads, DestroyingAPoolWaitsForItsWorkersButNotForTasksThatHaveNone) {
    // Declared before the pools, because their tasks still count while a pool is being destroyed.
    std::atomic<int> done = 0;
    for (int i = 0; i < 100; ++i) {
        FThreadTasks pool;
        for (int task = 0; task < 3; ++task) pool.add([&] { ++done; });
    }
    {
        FThreadTasks pool;
        pool.setMaxCount(0);
        // With no worker allowed, this task is dropped with its pool, so the count stays at 100 *
        // 3.
        pool.add([&] { ++done; });
    }
    EXPECT_EQ(done, 300);
}
