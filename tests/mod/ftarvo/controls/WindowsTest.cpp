/*
 * Tests which window gets touches, how opening and closing animate, and what a window reports. The
 * fixture puts a button on the same square in the scene's first window and in a popup, so the
 * click in the shared log tells which window a tap reached. Tests open the popup through the
 * scene's manager, advance the app frame by frame and compare the log, where the popup's own
 * reports stand in order among the clicks.
 */
#include "mod/ftarvo/FTouchProcessorLayer.h"
#include "tests/mod/ftarvo/controls/ControlsTest.h"

namespace {

struct RecordingAnimator : FWindow::StateAnimator {
    void windowOnSetAnimationState(FWindow*, float state) override { states.push_back(state); }
    void windowOnStartAnimationState(FWindow*) override { ++starts; }

    std::vector<float> states;
    int starts = 0;
};

class Windows : public ControlsTest {
protected:
    static constexpr engine::Rect kButton{0, 0, 100, 100};
    static constexpr Vec2 kOnButton{50, 50};

    Windows() {
        popup->stateAnimator = animator;
        popup->onOpened = note("opened");
        popup->onCloseBegan = note("close began");
        popup->onClosed = note("closed");
    }

    // Members are initialised in this order, before the constructor's body runs: popupButton needs
    // popup->node, and the body needs both popup and animator.
    FWindowsManager& manager = scene->windowsManager;
    FButtonPerformer* screenButton = addButton(screen, kButton, "screen click");
    FWindow* popup = Node::create()->fRequireComponent<FWindow>();
    FButtonPerformer* popupButton = addButton(popup->node, kButton, "popup click");
    FObjectWrapper<RecordingAnimator> animator{new RecordingAnimator};
};

TEST_F(Windows, OnlyTheTopWindowGetsTouchesAndNoneWhileItAnimates) {
    app.touchDown(kOnButton);
    manager.open(popup, true);
    EXPECT_FALSE(screenButton->isPressed());
    app.touchUp(kOnButton);
    app.tap(kOnButton);
    EXPECT_THAT(log, IsEmpty());

    // The touches so far fell into the opening animation. After this wait it is over, and a tap
    // reaches the popup's button.
    app.stepFor(0.3f);
    app.tap(kOnButton);
    popup->close(true);
    app.tap(kOnButton);
    EXPECT_THAT(takeLog(), ElementsAre("opened", "popup click", "close began"));

    app.stepFor(0.3f);
    app.tap(kOnButton);
    EXPECT_THAT(log, ElementsAre("closed", "screen click"));
}

TEST_F(Windows, TheAnimatorRunsUpAndDownInEighteenFrames) {
    manager.open(popup, true);
    // Opening a window that is already opening must change nothing: one start, one "opened" and
    // one run of states are expected.
    manager.open(popup, true);
    app.step(17);
    EXPECT_THAT(log, IsEmpty());
    app.step();
    EXPECT_THAT(takeLog(), ElementsAre("opened"));
    popup->close(true);
    app.step(18);

    // Opening and closing give 19 states each, a first one and one for each of 18 frames: 0/18 up
    // to 18/18, then 1 down to 0. The count is asserted because the loop reads up to index 19 + 18
    // = 37.
    ASSERT_EQ(animator->states.size(), 38u);
    for (int frame = 0; frame <= 18; ++frame) {
        EXPECT_NEAR(animator->states[frame], frame / 18.0, 1e-5);
        EXPECT_NEAR(animator->states[19 + frame], 1 - frame / 18.0, 1e-5);
    }
    EXPECT_EQ(animator->starts, 1);
    EXPECT_EQ(manager.windows().count, 1);
}

TEST_F(Windows, WithoutAnimationOnlyAWindowAboveTheFirstHearsOpened) {
    manager.open(popup, false);
    EXPECT_THAT(takeLog(), ElementsAre("opened"));
    EXPECT_THAT(animator->states, ElementsAre(1));

    FWindow* first = Node::create()->fRequireComponent<FWindow>();
    first->onOpened = note("first opened");
    // A new scene has its own manager, so this window is the first there and hears nothing, while
    // the popup opened above the screen's window.
    FScene::create()->windowsManager.open(first, false);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Windows, AWindowCoversTheScreenWhateverItsAnchor) {
    popup->node->setAnchorPoint({0.5f, 1});
    manager.open(popup, false);
    app.resize({500, 300});
    app.step();
    EXPECT_EQ(popup->node->contentSize(), (engine::Size{500, 300}));
    // With the anchor in the middle of the top edge, the lower left corner meets the origin only
    // if the node's position makes up for the anchor.
    EXPECT_EQ(popup->node->toWorldSpace({0, 0}), Vec2(0, 0));
}

TEST_F(Windows, ClosingCutsTheOpeningShort) {
    // The popup isn't open yet, so this call must report nothing; the log has a single "close
    // began".
    popup->close(true);
    manager.open(popup, true);
    app.step(5);
    popup->close(true);
    app.stepFor(1);
    EXPECT_THAT(log, ElementsAre("close began", "closed"));
}

TEST_F(Windows, ClosingBelowTheTopLeavesTheFingerAlone) {
    manager.open(popup, false);
    app.touchDown(kOnButton);
    screen->fGetComponent<FWindow>()->close(true);
    app.stepFor(0.5f);
    app.touchUp(kOnButton);
    EXPECT_THAT(log, ElementsAre("opened", "popup click"));
}

TEST_F(Windows, ReopeningAfterAnImmediateCloseIsReportedAndDone) {
    manager.open(popup, false);
    popup->close(false);
    // The popup still has its manager when it is opened again without a frame in between. The
    // assertion fails as expected, and the opening goes ahead all the same.
    app.expectAssertion("!window->pWindowsManager");
    manager.open(popup, false);
    app.tap(kOnButton);
    EXPECT_THAT(log, ElementsAre("opened", "close began", "closed", "opened", "popup click"));
}

TEST_F(Windows, CallbacksMayDestroyTheirOwnWindow) {
    FWeakNode popupNode;
    popupNode = popup->node;
    popupButton->onClick = [this](FButtonPerformer*) { popup->close(true); };
    popup->onCloseBegan = [this](FWindow* window) {
        // Closing at once from inside the report of an animated close finishes the window before
        // this callback logs, so "closed" precedes "close began".
        window->close(false);
        log.push_back("close began");
    };
    popup->onClosed = [this](FWindow* window) {
        // The callback drops itself while it runs and then still uses its captured this, so the
        // window must keep the callable alive until the call returns.
        window->onClosed = nullptr;
        log.push_back(window->node && !window->node->parent() ? "closed, node alive" : "closed");
    };
    manager.open(popup, false);
    app.step();

    app.tap(kOnButton);
    EXPECT_EQ(popupNode.get(), nullptr);
    app.tap(kOnButton);
    EXPECT_THAT(log, ElementsAre("opened", "closed, node alive", "close began", "screen click"));
}

TEST_F(Windows, ANodeDestroyedWhileItAnimatesClosesItsWindow) {
    manager.open(popup, true);
    app.step();
    popup->node->removeFromParent();
    // No frame has run since the removal, so a click on the screen's button shows that the window
    // closed within that call.
    app.tap(kOnButton);
    EXPECT_THAT(log, ElementsAre("close began", "closed", "screen click"));
}

TEST_F(Windows, ClosingTheLastWindowIsReportedAndEndsAllTouches) {
    app.touchDown(kOnButton);
    app.expectAssertion("FWindowsManager");
    screen->fGetComponent<FWindow>()->close(false);
    EXPECT_TRUE(manager.touchLayer()->activePerformers().isEmpty());
    app.touchUp(kOnButton);
    app.tap(kOnButton);
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
