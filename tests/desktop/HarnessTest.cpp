/*
 * Provokes the failures that the test support should report and checks that it does, then checks
 * the touches, restarts and waiting that other tests build on. Expected failures are caught with
 * EXPECT_NONFATAL_FAILURE, which itself fails unless exactly one failure with the given text
 * occurs. Children run in processes of their own, so that they can crash or be killed without
 * ending the test.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest-spi.h>
#include <unistd.h>

#include <csignal>

#include "App/services/AppUtils.h"
#include "mod/core/FAssert.h"
#include "mod/engine/Director.h"
#include "mod/engine/Java.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Process.h"
#include "tests/support/ProgramWatch.h"

// Every other test trusts the harness to fail it.

TEST(Harness, FailsOnWhatWasNotExpectedAndOnWhatNeverCame) {
    Harness app({.boot = Boot::EngineOnly});

    FAssert::handleAssert("broken", "mod/Thing", 7);
    // The path is split into its name and folder in the report. verify() must also forget what it
    // has reported, or the next call would fail more than once.
    EXPECT_NONFATAL_FAILURE(app.verify(), "Unexpected assertion \"7#Thing#broken#mod\"");

    app.expectInternalError("game.load", 1);
    AppUtils::internalError("game.load", 1);
    AppUtils::internalError("game.load", 2);
    // Code 1 was expected and code 2 was not, so only the latter may be reported.
    EXPECT_NONFATAL_FAILURE(app.verify(), "code 2");

    app.expectAssertion("absent");
    EXPECT_NONFATAL_FAILURE(app.verify(), "never reported");

    JNIEnv* env = engine::java::environment();
    env->CallStaticVoidMethod(engine::java::findClass(env, "java.lang.Thread"),
                              engine::java::findStaticMethod(env, "java.lang.Thread", "yield", "()V"));
    // The call to yield could have thrown, and JNI wants that checked before the next call. This
    // one comes straight after it, which the virtual machine's JNI checks complain about.
    env->DeleteLocalRef(env->NewIntArray(1));
    EXPECT_NONFATAL_FAILURE(app.verify(), "without checking exceptions");
}

TEST(Harness, AFailureInAChildCountsEvenWhenItIsKilled) {
    ChildProcess child([] {
        // With its output closed and a crash to follow, the child can pass on its failure neither
        // in print nor by a normal exit.
        close(STDOUT_FILENO);
        ADD_FAILURE();
        crash();
    });
    EXPECT_NONFATAL_FAILURE(child.wait(), "reported the failures");
}

TEST(Harness, RestartsOnTheDataOfChildrenThatEndedInAnyWay) {
    const auto leaveNote = [](Harness& app, const char* name) { writeFile(app.documentsFolder() + name, name); };
    runInChild([&] {
        Harness app({.boot = Boot::EngineOnly});
        leaveNote(app, "exit");
    });
    ChildProcess busy([&] {
        Harness app({.boot = Boot::EngineOnly});
        leaveNote(app, "kill");
        while (true) app.step();
    });
    // Compares the content, since the file exists a moment before it is written. The path is
    // spelled out because this process has no Harness yet.
    ASSERT_TRUE(waitUntil([] { return readFile(scratchFolder() + "/data/documents/kill") == "kill"; }));
    busy.kill();

    const Harness app({.boot = Boot::EngineOnly});
    EXPECT_EQ(readFile(app.documentsFolder() + "exit"), "exit");
}

TEST(Harness, TouchesArriveInPointsWithTheirTimes) {
    Harness app({.boot = Boot::EngineOnly, .size = {100, 200}, .scale = 2});
    std::vector<engine::Vec2> locations;
    std::vector<double> times;
    engine::Director::shared().eventDispatcher().addTouchListener(app.scene(), [&](const engine::TouchEvent& event) {
        locations.push_back(event.touches.back()->location());
        times.push_back(event.touches.back()->time());
    });

    app.drag({10, 20}, {70, 180}, 0.5f);
    EXPECT_EQ(locations.front(), engine::Vec2(10, 20));
    EXPECT_EQ(locations.back(), engine::Vec2(70, 180));
    // The finger moves for 0.5 s and is lifted one frame later.
    EXPECT_NEAR(times.back() - times.front(), 0.5 + Harness::kFrameTime, 1e-4);

    app.resize({200, 100});
    app.pinch({100, 30}, 20, 80);
    // The fingers end 80 apart around x = 100, so the second one is at 100 + 80 / 2 = 140.
    EXPECT_EQ(locations.back(), engine::Vec2(140, 30));
    // This point lies outside the former width of 100, so it also shows that the resize reached
    // the picture.
    EXPECT_THAT(app.screenshot().at({199, 99}), IsColor(255, 255, 255));
}

TEST(Harness, WaitsForASlowProgramAndTellsOneThatWillNotAnswer) {
    using namespace std::chrono_literals;
    const auto never = [] { return false; };
    const std::vector<std::string> spinning{"sh", "-c", "while :; do :; done"};

    Process ended({"sh", "-c", "exit 3"});
    ProgramWatch endedWatch(ended);
    EXPECT_FALSE(endedWatch.await(never, 10ms));
    EXPECT_EQ(endedWatch.state(), "ended with 3");

    Process asleep({"sleep", "60"});
    // Sleeping uses no processor time, which counts as hanging after 0.5 s; the busy loop below
    // uses up its 0.3 s of work instead and counts as running.
    ProgramWatch asleepWatch(asleep, {.stillSeconds = 0.5});
    EXPECT_FALSE(asleepWatch.await(never, 10ms));
    EXPECT_EQ(asleepWatch.state(), "hangs");

    Process busy(spinning);
    ProgramWatch busyWatch(busy, {.workSeconds = 0.3});
    EXPECT_FALSE(busyWatch.await(never, 10ms));
    EXPECT_EQ(busyWatch.state(), "runs");

    // As on a machine that gives it a third of a processor: longer on the wall clock than either limit.
    Process starved(spinning);
    ProgramWatch starvedWatch(starved, {.workSeconds = 1, .stillSeconds = 1});
    const auto start = std::chrono::steady_clock::now();
    int look = 0;
    EXPECT_TRUE(starvedWatch.await(
        [&] {
            // Two looks out of three stop the program and the third lets it go on, so in 1.5 s it
            // gets about 0.5 s of work, and no pause comes near 1 s.
            starved.signal(++look % 3 == 0 ? SIGCONT : SIGSTOP);
            return std::chrono::steady_clock::now() - start > 1.5s;
        },
        10ms));
    // The last look may have left it stopped, and a stopped process does not act on an ordinary
    // signal until it is continued.
    starved.signal(SIGCONT);
}
