/*
 * Steps a small scene frame by frame and checks when timed actions call back and what they report.
 * The fixture puts one node into the running scene, the tests run actions on it, and the lambdas
 * append to a shared vector that is then compared with the expected sequence.
 */
#include <gmock/gmock.h>

#include "mod/engine/Scene.h"
#include "mod/ftarvocore/FDelayCallback.h"
#include "mod/ftarvocore/FRemoveFromParent.h"
#include "mod/ftarvocore/FScheduleCallback.h"
#include "mod/ftarvocore/FScheduleUpdateCallback.h"
#include "tests/support/Harness.h"

using testing::ElementsAre;

namespace {

// A power of two, so sums and quotients of ticks are exact and the floats below can be compared
// with ==.
constexpr float tick = 0.0625f;

class TimedActions : public testing::Test {
protected:
    TimedActions() {
        app.scene().addChild(node);
        // The first frame of a scene is cut short.
        app.step();
    }

    Harness app{{.boot = Boot::EngineOnly, .size = {10, 10}}};
    engine::Node* node = engine::Node::create();
    std::vector<float> seen;
};

}  // namespace

TEST_F(TimedActions, ADelayCallsOnceAtItsEnd) {
    node->runAction(FDelayCallback::create(0, [&] { seen.push_back(0); }));
    node->runAction(FDelayCallback::create(3 * tick, [&] { seen.push_back(3); })->reverse());
    node->runAction(FDelayCallback::create(0, nullptr));
    app.step(2, tick);
    EXPECT_THAT(seen, ElementsAre(0));
    // Two ticks have passed, so the delay of three ends within these five, and the frames left
    // over must not repeat it.
    app.step(5, tick);
    EXPECT_THAT(seen, ElementsAre(0, 3));
}

TEST_F(TimedActions, ProgressEndsOnExactlyOne) {
    node->runAction(FScheduleCallback::create(2.5f * tick, [&](float t) { seen.push_back(t); }));
    app.step(5, tick);
    // One tick of 2.5 is 0.4 and two are 0.8; the third would give 1.2 and is held at 1. The last
    // two frames add nothing.
    EXPECT_THAT(seen, ElementsAre(0.4f, 0.8f, 1));
}

TEST_F(TimedActions, AnEndlessCallRunsUntilItsNodeIsRemoved) {
    const auto note = [&](float, float total) { seen.push_back(total / tick); };
    node->runAction(FScheduleUpdateCallback::create(note));
    app.step(2, tick);
    node->runAction(FRemoveFromParent::create());
    app.step(3, tick);
    // The frame that removes the node still reaches the callback, hence the 3; the two frames
    // after it do not.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_TRUE(app.scene().children().empty());
}
