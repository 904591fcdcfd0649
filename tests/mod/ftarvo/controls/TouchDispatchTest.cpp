/*
 * Sends touches to two overlapping nodes whose handlers log what they are told, and checks who
 * hears what and in which order. Both probes accept each touch they are offered, so they go on to
 * hear of its moves and its end. The tests then interrupt this with a cancel during a move, the
 * removal of a node, a change of scene and an annulled handler.
 */
#include "mod/ftarvo/FTouchBeganData.h"
#include "tests/mod/ftarvo/controls/ControlsTest.h"

namespace {

/// Takes every touch, and logs what becomes of it.
struct Probe : FTouchPerformer::IHandler {
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}

    bool touchBegan(engine::Touch*, Node*, const FTouchBeganData& data) override {
        log.push_back(name + " began of " + std::to_string(data.performers.count));
        return true;
    }
    void touchMove(engine::Touch* touch, Node*) override {
        log.push_back(name + " moved " + std::to_string(touch->id()));
        if (onMove) onMove();
    }
    void touchEnded(engine::Touch*, Node*, bool ended) override {
        log.push_back(name + (ended ? " ended" : " cancelled"));
    }

    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onMove;
};

class TouchDispatch : public ControlsTest {
protected:
    TouchDispatch() {
        outerNode->fRequireComponent<FTouchPerformer>()->handler = &outer;
        innerNode->fRequireComponent<FTouchPerformer>()->handler = &inner;
    }

    Log offersAt(Vec2 point) {
        app.touchDown(point);
        // Taken before the lift, whose own entries are then thrown away, so that one call leaves
        // nothing behind for the next.
        const Log offers = takeLog();
        app.touchUp(point);
        log.clear();
        return offers;
    }

    Probe outer{log, "outer"};
    Probe inner{log, "inner"};
    Node* outerNode = addNode(screen, {100, 100, 100, 100});
    /// Sticks out of its parent by 50 points.
    Node* innerNode = addNode(outerNode, {50, 50, 100, 100});
};

TEST_F(TouchDispatch, OffersATouchFrontToBackToWhatItHits) {
    EXPECT_THAT(offersAt({160, 160}), ElementsAre("inner began of 2", "outer began of 2"));
    EXPECT_THAT(offersAt({100, 200}), ElementsAre("outer began of 1")) << "edges count";
    // The point lies in the inner node, which spans 150 to 250, but outside the outer one, which
    // ends at 200. An active performer that is missed holds the touch back from its children. Once
    // it is switched off below, the inner one is offered the touch alone.
    EXPECT_THAT(offersAt({220, 220}), IsEmpty()) << "a miss is withheld from the subtree";

    outerNode->fGetComponent<FTouchPerformer>()->isActive = false;
    EXPECT_THAT(offersAt({220, 220}), ElementsAre("inner began of 1"));
    outerNode->setVisible(false);
    EXPECT_THAT(offersAt({160, 160}), IsEmpty());
}

TEST_F(TouchDispatch, FollowsEachFingerToItsOwnEnd) {
    app.touchDown({110, 110}, 0);
    app.touchDown({160, 160}, 1);
    log.clear();
    // The finger is now outside both nodes, yet the outer probe still hears its move and its end.
    // That probe follows two touches at once, so cancelling finger 1 must leave finger 0 alone.
    app.touchMove({10, 10}, 0);
    app.touchCancel({160, 160}, 1);
    app.touchUp({10, 10}, 0);
    EXPECT_THAT(log, ElementsAre("outer moved 0", "inner cancelled", "outer cancelled", "outer ended"));
}

TEST_F(TouchDispatch, APerformerCancelledDuringAMoveHearsNothingMore) {
    inner.onMove = [&] {
        // The inner probe hears the move first, so the outer one is dropped before its own turn
        // and must not log a move. The inner one goes on to its normal end.
        FTouchProcessorLayer::activeTouchProcessor()->cancel(
            [&](const auto& active) { return active.performer->handler == &outer; });
    };
    app.touchDown({160, 160});
    log.clear();
    app.touchMove({170, 170});
    app.touchUp({170, 170});
    EXPECT_THAT(log, ElementsAre("inner moved 0", "outer cancelled", "inner ended"));
}

TEST_F(TouchDispatch, ADestroyedPerformerLosesItsTouchEvenWhileANewerSceneWaits) {
    app.step();
    app.touchDown({160, 160});
    log.clear();
    const FObjectWrapper<FScene> waiting(FScene::create());
    // Creating a scene already makes its touch layer the active one. The held touch belongs to the
    // old scene, so the removal and the lift below still have to reach the old layer.
    ASSERT_EQ(FTouchProcessorLayer::activeTouchProcessor(), waiting->windowsManager.touchLayer());

    innerNode->removeFromParent();
    app.touchUp({160, 160});
    EXPECT_THAT(log, ElementsAre("inner cancelled", "outer ended"));
}

TEST_F(TouchDispatch, ASceneThatGoesTellsItsHandlersNothing) {
    app.touchDown({160, 160});
    log.clear();
    FScene* next = FScene::create();
    engine::Director::shared().replaceScene(next);
    app.step();
    app.touchUp({160, 160});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(FTouchProcessorLayer::activeTouchProcessor(), next->windowsManager.touchLayer());
}

TEST_F(TouchDispatch, OnlyTheHandlerItselfCanBeAnnulled) {
    auto* performer = innerNode->fGetComponent<FTouchPerformer>();
    app.touchDown({160, 160});
    log.clear();
    app.expectAssertion("FTouchPerformer");
    // The outer probe is not this performer's handler, so the call asserts and changes nothing.
    // The matching call below cancels the held touch and clears `handler`.
    performer->anullateHandler(&outer);
    // Reports are grouped by this identifier, so it names the source as the project does, on every machine.
    EXPECT_THAT(app.journal().assertions(),
                ElementsAre(testing::MatchesRegex("[0-9]+#FTouchPerformer\\.cpp#mod/ftarvo")));
    EXPECT_THAT(log, IsEmpty());
    performer->anullateHandler(&inner);
    EXPECT_THAT(log, ElementsAre("inner cancelled"));
    EXPECT_EQ(performer->handler, nullptr);
}

}  // namespace
