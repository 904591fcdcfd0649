/*
 * Drives a zoom controller with simulated fingers and checks what it reports and where it puts the
 * board. The fixture is itself the controller's handler: it logs each report except the moves,
 * which it counts, and can cancel all touches from inside a report. Most tests compare that log
 * with the board's position or scale, so a gesture must both be named rightly and have the right
 * effect.
 */
#include "mod/core/FUtils.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"
#include "mod/ftarvo/FZoomCtrl.h"
#include "tests/mod/ftarvo/controls/ControlsTest.h"

namespace {

/// A viewport of 400 x 400 points whose middle shows the middle of a zoom node of 800 x 800, so that a point on the
/// screen is at first 200 less than the zoom node's.
class Zoom : public ControlsTest, public FZoomCtrl::IHandler {
protected:
    Zoom() {
        board->setAnchorPoint({0.5f, 0.5f});
        zoom->zoomNode = board;
        zoom->setZoomSize(800, 800);
        zoom->handler = this;
    }

    void zoomNodeOnMoveBegan(FZoomCtrl*) override { _report("move"); }
    void zoomNodeOnMoved(FZoomCtrl*) override { ++moves; }
    void zoomNodeOnMoveEnd(FZoomCtrl*) override { _report("move end"); }
    void zoomNodeOnClick(FZoomCtrl*, engine::Touch&) override { _report("tap"); }
    // Positions arrive in the zoom node's points, so a finger at screen x = 200 is logged as 400.
    void zoomNodeOnHoldBegan(FZoomCtrl*, const Vec2& at) override { _report(string_format("hold %g", at.x)); }
    void zoomNodeOnHoldMoved(FZoomCtrl*, const Vec2& at) override { _report(string_format("to %g", at.x)); }
    void zoomNodeOnHoldEnd(FZoomCtrl*) override { _report("hold end"); }

    /// Goes down at x = 200, rests, moves by 1 and then by 50 points, and lifts.
    void stroke(float restSeconds) {
        app.touchDown({200, 200});
        app.stepFor(restSeconds);
        app.touchMove({201, 200});
        app.touchMove({250, 200});
        app.touchUp({250, 200});
    }

    FZoomCtrl* zoom = addNode(screen, {0, 0, 400, 400})->fRequireComponent<FZoomCtrl>();
    Node* board = addNode(zoom->node, {200, 200, 0, 0});
    int moves = 0;
    /// The report on which the handler cancels every touch.
    std::string cancelOn;

private:
    void _report(const std::string& entry) {
        log.push_back(entry);
        // This runs while the controller is still inside its call to the handler, so the
        // controller must cope with having lost its touches when the call returns.
        if (entry == cancelOn) FTouchProcessorLayer::activeTouchProcessor()->cancel();
    }
};

TEST_F(Zoom, AMovingOrARestingFingerPansOrHoldsAsTheModeSays) {
    const struct {
        const char* properties;
        float restSeconds;
        Log reports;
        float pan;
    } cases[] = {
        {"{}", 0.15f, {"move", "move end"}, 50},
        {"{}", 0.2f, {"hold 400", "to 401", "to 450", "hold end", "hold end"}, 0},
        {R"({"isAllowHoldMode": false})", 1, {"move", "move end"}, 50},
        {R"({"isInverseHoldMode": true})", 0.25f, {"hold 400", "to 450", "hold end"}, 0},
        {R"({"isInverseHoldMode": true})", 0.3f, {"move", "move end"}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties + std::to_string(c.restSeconds));
        loadKeys(zoom, c.properties);
        board->setPosition({200, 200});
        stroke(c.restSeconds);
        EXPECT_EQ(takeLog(), c.reports);
        EXPECT_EQ(board->position(), Vec2(200 + c.pan, 200));
    }
}

TEST_F(Zoom, AShortTouchIsATapUnlessItIsCancelled) {
    app.drag({200, 200}, {202, 200}, 0.05f);
    app.touchDown({200, 200});
    app.touchCancel({200, 200});
    // This is longer than the rest that starts a hold, so a cancelled touch must not leave one
    // pending.
    app.stepFor(1);
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(Zoom, APinchScalesAboutTheFingersWithinItsLimits) {
    const Vec2 pivot = board->toNodeSpace({210, 150});
    // The scale follows the change in the fingers' distance, not its ratio: 100 to 500 adds 400 /
    // 400 and gives 2, and 100 to 300 in a later test gives 1.5.
    app.pinch({210, 150}, 100, 500);
    EXPECT_FLOAT_EQ(board->scaleX(), 2);
    EXPECT_NEAR(board->toWorldSpace(pivot).x, 210, 0.01);
    EXPECT_NEAR(board->toWorldSpace(pivot).y, 150, 0.01);
    EXPECT_GT(moves, 0);
    EXPECT_THAT(log, IsEmpty());

    // The default limits are 3 and the scale at which the board fits the viewport, 400 / 800 =
    // 0.5. A border of 40 on both sides lowers that to 320 / 800 = 0.4. A border of 190 would give
    // 20 / 800, but the board stops at a third of the viewport. The strong limits replace both
    // ends.
    const struct {
        const char* properties;
        float from, to, scale;
    } cases[] = {
        {"{}", 10, 2000, 3},
        {"{}", 390, 2, 0.5f},
        {R"({"additionalBorder": 40})", 390, 2, 0.4f},
        {R"({"additionalBorder": 190})", 390, 2, 400.0f / 3 / 800},
        {R"({"isStrongLimitScale": true, "limitScale0": 0.75, "limitScale1": 1.5})", 10, 2000, 1.5f},
        {R"({"isStrongLimitScale": true, "limitScale0": 0.75, "limitScale1": 1.5})", 390, 2, 0.75f},
    };
    for (const auto& c : cases) {
        loadKeys(zoom, c.properties);
        board->setScale(1);
        app.pinch({200, 200}, c.from, c.to);
        EXPECT_FLOAT_EQ(board->scaleY(), c.scale) << c.properties;
    }
}

TEST_F(Zoom, TheBoardStaysAtTheBorder) {
    zoom->additionalBorder = 10;
    // The board's half is 400, so its left edge may reach 10 at x = 410 and its right edge 390 at
    // x = -10.
    EXPECT_EQ(zoom->getLimitedPosition({1000, -1000}, 1, 1), Vec2(410, -10));
    // At this scale the board is 200 wide and smaller than the viewport, so the bounds change
    // sides: it stays inside, between 10 + 100 and 390 - 100.
    EXPECT_EQ(zoom->getLimitedPosition({1000, -1000}, 0.25f, 0.25f), Vec2(290, 110));
    zoom->handler = nullptr;
    // The drag of 380 would take the board to 580. It also shows that panning works without a
    // handler.
    app.drag({10, 200}, {390, 200});
    EXPECT_EQ(board->position(), Vec2(410, 200));
    zoom->isLimitPosition = false;
    EXPECT_EQ(zoom->getLimitedPosition({1000, -1000}, 1, 1), Vec2(1000, -1000));
}

TEST_F(Zoom, TheFingerThatStaysAfterAPinchPansAndAThirdIsRefused) {
    zoom->isInverseHoldMode = true;
    app.touchDown({100, 200}, 0);
    app.touchMove({110, 200}, 0);
    app.touchDown({300, 200}, 1);
    // The third finger's touches must have no effect. After finger 0 lifts, finger 1 pans from 300
    // to 330, which moves the board by 30 and reports no "move".
    app.touchDown({200, 300}, 2);
    app.touchMove({200, 350}, 2);
    app.touchUp({110, 200}, 0);
    app.touchMove({330, 200}, 1);
    app.touchUp({330, 200}, 1);
    app.touchUp({200, 350}, 2);
    EXPECT_EQ(board->position(), Vec2(230, 200));
    EXPECT_THAT(log, ElementsAre("hold 300", "to 310", "hold end"));
}

TEST_F(Zoom, AHandlerMayCancelTheGestureFromAnyReport) {
    zoom->isInverseHoldMode = true;
    cancelOn = "hold 400";
    stroke(0);
    EXPECT_THAT(takeLog(), ElementsAre("hold 400", "hold end"));

    zoom->isInverseHoldMode = false;
    cancelOn = "hold end";
    app.touchDown({100, 200}, 1);
    app.stepFor(0.2f);
    stroke(0);
    // The whole 50 of the last stroke counts: the cancelled stroke added nothing, and finger 1,
    // which never lifts, doesn't turn the stroke into a pinch.
    EXPECT_EQ(board->position(), Vec2(250, 200));
}

TEST_F(Zoom, AContestedTouchIsRefusedOrDeferred) {
    FButtonPerformer* button = addButton(zoom->node, {0, 0, 400, 400}, "click");
    stroke(0);
    zoom->isForceTwoTaps = true;
    stroke(0);
    EXPECT_THAT(takeLog(), ElementsAre("click", "click"));
    EXPECT_EQ(moves, 0);

    app.pinch({200, 200}, 100, 300);
    EXPECT_FLOAT_EQ(board->scaleX(), 1.5f);
    EXPECT_THAT(takeLog(), IsEmpty());

    loadKeys(zoom, R"({"isForceOneTap": true})");
    app.touchDown({200, 200});
    // After 9 points the button still has the touch, and at 10 the controller takes it. The pan
    // counts from there, so 210 to 240 moves the board by 30 and the button never clicks.
    app.touchMove({209, 200});
    EXPECT_TRUE(button->isPressed());
    app.touchMove({210, 200});
    app.touchMove({240, 200});
    app.touchUp({240, 200});
    EXPECT_THAT(log, ElementsAre("move", "move end"));
    EXPECT_NEAR(board->position().x, 230, 0.01);
}

}  // namespace
