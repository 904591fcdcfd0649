/*
 * Feeds TouchInput with fingers, wheel turns, zooms and grabs and checks the touch events it sends
 * out. The callback appends each event to a shared log, which the tests compare with the expected
 * actions and positions. Wheel and zoom gestures need update() calls to play out, so the tests run
 * frames before they look at the end of the log.
 */
#include "desktop/TouchInput.h"

#include <gmock/gmock.h>

using enum TouchAction;
using testing::ElementsAre;

namespace {

class TouchInputTest : public testing::Test {
protected:
    struct Sent {
        TouchAction action;
        std::vector<TouchPoint> points;
    };

    std::vector<TouchAction> actions() const {
        std::vector<TouchAction> all;
        for (const Sent& event : sent) all.push_back(event.action);
        return all;
    }

    void playOneSecond() {
        for (int frame = 0; frame < 60; ++frame) input.update(1.0f / 60, frame / 60.0);
    }

    /// Every event has two fingers, and every gesture ends, cancelled.
    void expectOnlyCancelledPairs() const {
        // Follows the gesture through the log: a Begin is accepted only while nothing is down, any
        // other action only while something is. The log may hold several gestures in a row.
        bool isDown = false;
        for (const Sent& event : sent) {
            ASSERT_EQ(event.points.size(), 2u);
            ASSERT_NE(event.action, End);
            ASSERT_EQ(isDown, event.action != Begin);
            isDown = event.action != Cancel;
        }
        EXPECT_FALSE(isDown);
    }

    std::vector<Sent> sent;
    // The 2 scales wheel and zoom distances, hence the "* 2" in the expectations. The points are
    // copied because a span does not own them.
    TouchInput input{2, [this](TouchAction action, std::span<const TouchPoint> points, double) {
                         sent.push_back({action, {points.begin(), points.end()}});
                     }};
};

}  // namespace

// A move before its Begin and a lift after the cancel send nothing. Finger 70 gets id 0 and 71
// gets 1; once 70 has lifted, 72 takes 0 again.
TEST_F(TouchInputTest, FingersTakeTheLowestFreeIdAndAreCancelledTogether) {
    input.fingerMoved(70, {0, 0}, 0);
    input.fingerDown(70, {1, 1}, 0);
    input.fingerDown(71, {2, 2}, 0);
    input.fingerUp(70, {1, 1}, 1);
    input.fingerDown(72, {3, 3}, 1);
    input.cancelAll(2);
    input.fingerUp(71, {2, 2}, 3);

    ASSERT_THAT(actions(), ElementsAre(Begin, Begin, End, Begin, Cancel, Cancel));
    EXPECT_EQ(sent[1].points[0].id, 1);
    EXPECT_EQ(sent[3].points[0].id, 0);
}

TEST_F(TouchInputTest, ADragThatRestsBeforeItLiftsEndsWithoutSpeed) {
    input.fingerDown(1, {0, 0}, 0);
    input.fingerMoved(1, {0, 50}, 0.01);
    input.fingerUp(1, {0, 50}, 0.02);
    EXPECT_THAT(actions(), ElementsAre(Begin, Move, End));

    sent.clear();
    input.fingerDown(1, {0, 0}, 1);
    input.fingerMoved(1, {0, 50}, 1.01);
    input.fingerUp(1, {0, 50}, 1.5);
    // This lift comes 0.49 s after the last move instead of 0.01 s, which adds a second Move
    // before the End.
    EXPECT_THAT(actions(), ElementsAre(Begin, Move, Move, End));
}

TEST_F(TouchInputTest, TheWheelAndTheRightButtonDragTwoFingers) {
    input.scroll({100, 500}, {0, -1}, 0);
    input.update(1.0f / 60, 0);
    input.scroll({100, 500}, {0, -1}, 0);
    playOneSecond();
    EXPECT_EQ(sent.front().points[0].y, 500);
    // The second turn must add to the running gesture: 500 - 360 = 140. Starting afresh from 500,
    // it would end at 320.
    EXPECT_NEAR(sent.back().points[1].y, 500 - 2 * 90 * 2, 0.01);

    input.grab({10, 10}, 2);
    input.grabMoved({15, 10}, 2);
    input.grabMoved({40, 30}, 2);
    input.release(2);
    EXPECT_EQ(sent.back().points[0].x, 40);
    expectOnlyCancelledPairs();
}

TEST_F(TouchInputTest, ZoomPinchesAtThePointerByTheWholeDistance) {
    for (float notches : {2.0f, -3.0f}) {
        sent.clear();
        input.zoom({100, 200}, notches, 0);
        playOneSecond();
        expectOnlyCancelledPairs();

        float spread = 0;
        for (const Sent& event : sent) {
            const float gap = event.points[1].x - event.points[0].x;
            ASSERT_NEAR(event.points[0].x + gap / 2, 100, 0.001);
            ASSERT_TRUE(event.action != Begin || gap < 8.001);
            // Begin subtracts the gap and Cancel adds it, so each gesture counts by its change and
            // a zoom may be split over several. Two notches give 240, three backwards -360.
            spread += event.action == Begin ? -gap : event.action == Cancel ? gap : 0;
        }
        EXPECT_NEAR(spread, notches * 60 * 2, 0.01);
    }
}

TEST_F(TouchInputTest, AFingerTakesOverFromTheWheelAndShutsItOut) {
    input.scroll({100, 100}, {0, 5}, 0);
    input.update(1.0f / 60, 0);
    input.fingerDown(1, {100, 100}, 0);
    input.scroll({100, 100}, {0, 5}, 0);
    input.zoom({100, 100}, 1, 0);
    input.grab({100, 100}, 0);
    input.grabMoved({120, 100}, 0);
    input.fingerUp(1, {100, 100}, 0);
    playOneSecond();
    // The real finger cancels the wheel's gesture before its own Begin. What the mouse does
    // meanwhile is dropped, not saved up: the second played after the lift adds no events.
    EXPECT_THAT(actions(), ElementsAre(Begin, Move, Cancel, Begin, End));
}
