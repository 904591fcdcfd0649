/*
 * Drives the real scroll and zoom controls with the fingers that TouchInput makes up for the
 * mouse. Each mouse call queues or sends touches, which go straight to the activity; playOut()
 * then runs the frames that finish a gesture. The tests compare the resulting position or scale,
 * and an empty log shows that no button or canvas took the touches for a click or a stroke.
 */
#include "desktop/TouchInput.h"
#include "mod/ftarvo/FScrollCtrl.h"
#include "mod/ftarvo/FZoomCtrl.h"
#include "tests/mod/ftarvo/controls/ControlsTest.h"

namespace {

/// The mouse's made-up fingers on the real controls. The log holds whatever would have clicked or painted.
class Wheel : public ControlsTest, public FZoomCtrl::IHandler {
protected:
    void zoomNodeOnMoveBegan(FZoomCtrl*) override {}
    void zoomNodeOnMoved(FZoomCtrl*) override {}
    void zoomNodeOnMoveEnd(FZoomCtrl*) override {}
    void zoomNodeOnClick(FZoomCtrl*, engine::Touch&) override { log.push_back("dab"); }
    void zoomNodeOnHoldBegan(FZoomCtrl*, const Vec2&) override { log.push_back("stroke"); }
    void zoomNodeOnHoldMoved(FZoomCtrl*, const Vec2&) override {}
    void zoomNodeOnHoldEnd(FZoomCtrl*) override {}

    void playOut() {
        for (int frame = 0; frame < 40; ++frame) {
            // The touches go out before the step, so the app handles them in the same frame.
            mouse.update(Harness::kFrameTime, frame * Harness::kFrameTime);
            app.step();
        }
    }

    // The scale is 1 here, so a wheel notch is 90 and a zoom notch 60.
    TouchInput mouse{1, std::bind_front(&Activity::touches, &app.activity())};
};

}  // namespace

TEST_F(Wheel, ScrollsAListOfButtonsWithoutClickingOne) {
    auto* list = addNode(screen, {0, 0, 400, 600})->fRequireComponent<FScrollCtrl>();
    for (int row = 0; row < 20; ++row) {
        Node* button = Node::create();
        button->fRequireComponent<FButtonPerformer>()->onClick = note("click");
        list->addItem(button, 100);
    }

    mouse.scroll({200, 50}, {0, -3}, 0);
    playOut();
    // Three notches make 270; the tolerance lets the drag lose up to about 10 of it.
    EXPECT_NEAR(list->scrollPosition(), 3 * 90, 10.01);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Wheel, MovesARowTooAndStopsAtItsEdge) {
    auto* row = addNode(screen, {0, 0, 400, 600})->fRequireComponent<FScrollCtrl>();
    loadKeys(row, R"({"isHorizontal": true})");
    row->node->setContentSize({400, 599});
    row->addItem(nullptr, 2000);

    mouse.scroll({200, 50}, {0, 10}, 0);
    for (int frame = 0; frame < 10; ++frame) {
        mouse.update(Harness::kFrameTime, 0);
        // The row already stands at its start, so ten notches this way, 900 in all, must not move
        // it in any frame.
        ASSERT_EQ(row->scrollPosition(), 0);
    }
    mouse.scroll({200, 50}, {0, -2}, 0);
    playOut();
    // Two notches back are worth 180. If the 900 had piled up, they would be used up against it
    // and the row would still be at 0.
    EXPECT_GT(row->scrollPosition(), 90) << "the turns past the edge must not have to be undone first";
}

TEST_F(Wheel, ZoomsInOnTheSpotUnderThePointerWhileThePictureOutgrowsItsViewport) {
    auto* canvas = addNode(screen, {0, 0, 400, 600})->fRequireComponent<FZoomCtrl>();
    Node* board = addNode(canvas->node, {0, 100, 0, 0});
    canvas->zoomNode = board;
    canvas->setZoomSize(400, 400);

    // The mouse counts y from the top and nodes from the bottom: 600 - 180 = 420. The 400-high
    // picture grows taller than the 600-high viewport only beyond scale 1.5, and the spot must
    // hold still on the way.
    const Vec2 nearTheTop = board->toNodeSpace({100, 420});
    for (int notch = 0; notch < 6; ++notch) {
        mouse.zoom({100, 180}, 1, 0);
        playOut();
    }
    EXPECT_NEAR(board->toWorldSpace(nearTheTop).y, 420, 0.5);
}

TEST_F(Wheel, PansAndZoomsTheCanvasWithoutPaintingOnIt) {
    auto* canvas = addNode(screen, {0, 0, 400, 600})->fRequireComponent<FZoomCtrl>();
    Node* board = addNode(canvas->node, {-800, -700, 0, 0});
    canvas->zoomNode = board;
    canvas->setZoomSize(2000, 2000);
    canvas->handler = this;
    loadKeys(canvas, R"({"isInverseHoldMode": true, "isAllowHoldMode": true})");

    mouse.grab({200, 300}, 0);
    mouse.grabMoved({230, 280}, 0);
    mouse.release(0);
    // The pointer went 30 right and 20 up, and the board follows by exactly that, with no frames
    // to wait for.
    EXPECT_EQ(board->position(), Vec2(-770, -680));

    const Vec2 underPointer = board->toNodeSpace({100, 400});
    mouse.zoom({100, 200}, -5, 0);
    playOut();
    // Five notches of 60 close the fingers by 300, which takes 0.3 off the scale. At 0.7 the board
    // is still 1400 wide and covers the viewport.
    EXPECT_NEAR(board->scaleX(), 0.7, 0.001);
    EXPECT_NEAR(board->toWorldSpace(underPointer).x, 100, 0.5);
    EXPECT_NEAR(board->toWorldSpace(underPointer).y, 400, 0.5);

    // On the border only one of the two fingers is on the canvas.
    mouse.zoom({0.5f, 200}, -5, 0);
    playOut();
    EXPECT_THAT(log, IsEmpty());
}
