/*
 * Runs the real main loop in a window on a virtual display while xdotool moves the mouse, and
 * checks the touches that reach the engine. play() sets up display, activity, window and scene in
 * that order, records each touch event and returns them once the loop has ended. The script ends
 * the loop itself: a press in the corner makes the listener raise SIGTERM.
 */
#include "desktop/MainLoop.h"

#include <gmock/gmock.h>

#include <csignal>

#include "mod/engine/Director.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/VirtualDisplay.h"

using engine::TouchPhase;

namespace {

struct Seen {
    TouchPhase phase;
    size_t fingers;
    engine::Vec2 location;
    double time;
};

// An entry with "=" sets that variable, and a bare name such as "DISPLAY" removes it. This changes
// the test's own process, so it must come before the display is opened.
void useDisplay(const VirtualDisplay& display) {
    for (const std::string& change : display.environment()) {
        const size_t equals = change.find('=');
        equals == change.npos ? unsetenv(change.c_str())
                              : setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
    }
}

ActivitySettings windowlessJava() {
    ActivitySettings settings = ActivitySettings::installedIn(RUBITINT_BUILD_DIR);
    settings.machine.options = {"-Djava.awt.headless=true"};
    settings.documentsFolder = settings.cacheFolder = scratchFolder();
    return settings;
}

/// Plays an empty scene in a real window of 200 x 300 points at scale 2 while xdotool runs `script` over it.
/// The script's last press must be in the window's top-left corner, where it sends SIGTERM.
std::vector<Seen> play(const std::string& script) {
    const VirtualDisplay server;
    useDisplay(server);
    const Display display;
    Activity activity(windowlessJava());
    Options options;
    options.size = {200, 300};
    options.scale = 2;
    Window window(display, options, activity.surfaceFormat());
    activity.describeScreen(window.scale(), false);
    activity.surfaceCreated(1, 1);

    std::vector<Seen> seen;
    auto* scene = engine::create<engine::Scene>();
    engine::Director& director = engine::Director::shared();
    director.replaceScene(scene);
    const auto listener = director.eventDispatcher().addTouchListener(*scene, [&](const engine::TouchEvent& event) {
        const engine::Touch& touch = *event.touches.front();
        seen.push_back({event.phase, event.touches.size(), touch.location(), touch.time()});
        if (touch.location().x < 1) std::raise(SIGTERM);
    });
    activity.frame(0);

    // --sync makes xdotool wait until the window exists, and %1 in the script then stands for that
    // window.
    const Process mouse({"sh", "-c", "xdotool search --sync --name 'Rubi Tint' " + script});
    // Must come before run(), which dispatches the press that raises SIGTERM: uncaught, the signal
    // would end the test process.
    MainLoop::catchQuitSignals();
    MainLoop(activity, window).run();
    // The shared director outlives this call, while the listener writes to the local `seen`.
    director.eventDispatcher().removeListener(listener);
    EXPECT_FALSE(director.isAnimating()) << "not in the background";
    return seen;
}

}  // namespace

TEST(MainLoop, DeliversEveryMotionWithATimeOfItsOwnAndCancelsTheTouchWhenClosed) {
    const std::vector<Seen> seen = play(
        "mousemove -w %1 100 100 mousedown 1 mousemove -w %1 100 120 mousemove -w %1 100 140 "
        "mousemove -w %1 100 160 mouseup 1 mousedown 3 mousemove -w %1 140 160 mouseup 3 "
        "mousemove -w %1 0 0 mousedown 1");

    ASSERT_GE(seen.size(), 10u);
    // Pixel 100 has its middle at 100.5, which is 50.25 points at scale 2. Points count from the
    // bottom, so y is 300 - 50.25 = 249.75.
    EXPECT_EQ(seen[0].location, engine::Vec2(50.25f, 249.75f));
    for (int move = 1; move <= 3; ++move) {
        EXPECT_EQ(seen[move].phase, TouchPhase::Moved);
        // Each move goes 20 pixels down, which is 10 points.
        EXPECT_EQ(seen[move].location.y, seen[0].location.y - 10 * move);
        EXPECT_GT(seen[move].time, seen[move - 1].time);
    }
    // The last two events are the press in the corner and its cancelling as the loop ends. The one
    // before them is the release of the right button, which acts as two fingers and ends as
    // cancelled.
    const Seen& rightButton = seen[seen.size() - 3];
    EXPECT_EQ(rightButton.phase, TouchPhase::Cancelled);
    EXPECT_EQ(rightButton.fingers, 2u);
    EXPECT_EQ(rightButton.location.x, 70.25f);
    EXPECT_EQ(seen.back().phase, TouchPhase::Cancelled);
}
