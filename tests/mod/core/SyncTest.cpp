/*
 * These tests check locking, waking, shutdown, assertion reports and tick counters. The threaded
 * ones prove that something is blocked by waiting 30 ms for it in vain, then release it and wait
 * for it to finish. If the release didn't work, the test would hang instead of failing.
 */
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "mod/core/FAssert.h"
#include "mod/core/FSyncDestroyer.h"
#include "mod/core/FTickCounter.h"

namespace {

using namespace std::chrono_literals;

TEST(FSyncThreads, StaysLockedUntilTheOutermostStackEnds) {
    FSync sync;
    FSync::Stack outer(sync);
    // The inner stack gives back only its own level, and the outer one still holds the lock.
    FSync::Stack(sync).unlock();

    auto other = std::async(std::launch::async, [&] { FSync::Stack lock(sync); });
    EXPECT_EQ(other.wait_for(30ms), std::future_status::timeout);
    outer.unlock();
    other.get();
}

TEST(FSyncThreads, ATimedWaitTellsWakingFromTimingOut) {
    FSync sync;
    FSync::Condition condition(sync);
    FSync::Stack lock(sync);
    // The deadline is a point in time and not a duration, and this one is already reached.
    timespec deadline{std::time(nullptr), 0};
    EXPECT_FALSE(condition.wait(&deadline));

    std::jthread waker([&] {
        // The test holds the lock until its wait releases it, so the broadcast can't come too
        // early and be lost.
        FSync::Stack wakerLock(sync);
        condition.broadcast();
    });
    deadline.tv_sec += 60;
    EXPECT_TRUE(condition.wait(&deadline));
    // The waker is joined before lock is destroyed, so the lock must be free by then for the
    // thread to finish.
    lock.unlock();
}

TEST(FSyncDestroyerThreads, ShutdownStopsWorkAndWaitsForIt) {
    FSyncDestroyer destroyer;
    EXPECT_FALSE(FSyncDestroyer::Stack(destroyer).stopped);

    // Declared outside the block so that the blocker goes first. This future's destructor waits
    // for destroy, which in turn waits for the blocker.
    std::future<void> shutdown;
    {
        FSyncDestroyer::Blocker blocker(destroyer);
        shutdown = std::async(std::launch::async, [&] { destroyer.destroy(); });
        while (!blocker.shouldStop()) std::this_thread::yield();
        EXPECT_TRUE(FSyncDestroyer::Stack(destroyer).stopped);
        EXPECT_EQ(shutdown.wait_for(30ms), std::future_status::timeout);
    }
    shutdown.get();
}

TEST(FAssert, ReportsReachTheHandlerUnderTheirCodeName) {
    struct Recorder : FAssert::IHandler {
        void onAssert(const FAssert& report) override { names.push_back(report.getCodeName()); }
        std::vector<std::string> names;
    } recorder;

    // With no handler set, the report goes nowhere and does no harm.
    FAssert::handleAssert("unheard", "file", 1);
    FAssert::assertHandler = &recorder;
    FAssert::handleAssert("asset", "../../App/LaunchScene", 50);
    FAssert::handleAssert(nullptr, "a\\b/c", 2);
    FAssert::handleAssert("node", "file", 3);
    FAssert::handleAssert("", nullptr, 4);
    // The handler is shared and the recorder is local, so the pointer must not outlive this test.
    FAssert::assertHandler = nullptr;
    // The parts are the line, the name after the last slash, the message and the rest of the path.
    // A path without a slash goes whole into the last place. A null part is left out with its "#",
    // while an empty message keeps one, as in "4#".
    EXPECT_THAT(recorder.names,
                testing::ElementsAre("50#LaunchScene#asset#../../App", "2#c#a\\b", "3#node#file", "4#"));
}

TEST(FTickCounter, CountsSecondsFromTheFirstCall) {
    const double first = FTickCounter::tick();
    EXPECT_THAT(first, testing::AllOf(testing::Ge(0), testing::Le(1)));
    std::this_thread::sleep_for(20ms);
    // The lower limit allows the timer a millisecond, and the upper one would catch a result in
    // milliseconds, about 20.
    EXPECT_THAT(FTickCounter::tick() - first, testing::AllOf(testing::Gt(0.019), testing::Lt(10)));
}

TEST(FTickCounter, TracesTheCountersAlive) {
    auto gone = std::make_unique<FTickCounter>("gone");
    FTickCounter paint("paint");
    paint.total = 3;
    paint.count = 2;
    gone.reset();
    // The destroyed counter is no longer listed. The columns are the count 2, the total 3 and
    // their average 1.5. Any other counter alive would break the exact match.
    EXPECT_EQ(FTickCounter::trace(), "---tick_trace---:\n0)\t2 \t3 \t1.5 \tpaint\n");
}

}  // namespace
