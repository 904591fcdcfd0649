/*
 * Checks the node tree and what hangs on it: components, transforms, opacity, drawing order,
 * actions, events and scheduled callbacks. Probes write what they hear into a log, which is then
 * compared as an exact sequence, so both missing and surplus calls show. Many cases change the
 * tree, the listeners or the schedule from inside a callback, while the engine is still walking
 * them. The scene tests drive time themselves through app.step, so nothing advances between steps.
 */
#include <gmock/gmock.h>

#include "mod/engine/Actions.h"
#include "mod/engine/Director.h"
#include "tests/support/Harness.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Records each callback before running its hook, so the entry is there even if the hook tears down
// the node. The hooks are optional.
struct Probe : FComponent {
    Log log;
    std::function<void()> onUpdate, onDestroy;

    void componentOnDestroy() override {
        log.push_back("destroy");
        if (onDestroy) onDestroy();
    }
    void componentSetPosition() override { log.push_back("position"); }
    void componentSetContentSize() override { log.push_back("size"); }
    void componentSetAnchorPoint() override { log.push_back("anchor"); }
    void componentSetProgramState() override { log.push_back("program"); }
    void componentUpdate(float) override {
        log.push_back("update");
        if (onUpdate) onUpdate();
    }
};

// Derives from Probe only so that a lookup by base class has something it must not find.
struct OtherProbe : Probe {};

struct DrawProbe : FComponent {
    // Must be set before the first frame, since calling an empty std::function throws.
    std::function<void()> onDraw;
    void componentDraw(Renderer&, const Mat4&, uint32_t) override { onDraw(); }
};

class SceneTree : public testing::Test {
protected:
    /// A child that only its parent holds.
    Node* add(Node* parent = nullptr) {
        // Ownership goes to the parent with addChild, so the returned pointer may dangle once the
        // node is removed. Tests that read a probe afterwards hold it in an FObjectWrapper.
        Node* node = new Node;
        (parent ? parent : &app.scene())->addChild(node);
        return node;
    }

    Harness app{{.boot = Boot::EngineOnly, .size = {64, 64}}};
    Log log;
};

TEST(Components, AreFoundByExactClassAndHearOnlyRealChanges) {
    const FObjectWrapper<Node> node = new Node;
    OtherProbe* probe = node->fRequireComponent<OtherProbe>();
    EXPECT_EQ(node->fGetComponent<Probe>(), nullptr);
    EXPECT_EQ(node->fRequireComponent<OtherProbe>(), probe);

    // The second round sets equal values: position, size and anchor then stay silent, while the
    // program state is reported each time, even for null.
    for (int i = 0; i < 2; ++i) {
        node->setPosition({1, 2});
        node->setContentSize({3, 4});
        node->setAnchorPoint({1, 1});
        node->setProgramState(nullptr);
    }
    EXPECT_THAT(probe->log, ElementsAre("position", "size", "anchor", "program", "program"));
}

TEST(Components, AreReplacedMovedAndOutliveTheirNode) {
    FObjectWrapper<Node> first = new Node, second = new Node;
    const FObjectWrapper<Probe> replaced = first->fRequireComponent<Probe>(), moved = new Probe;
    // A node holds one component per class, so this pushes out the first probe, which loses its
    // node but hears no destroy.
    first->fSetComponent(moved.get());
    EXPECT_EQ(replaced->node, nullptr);
    EXPECT_THAT(replaced->log, IsEmpty());

    second->fSetComponent(moved.get());
    EXPECT_EQ(first->fGetComponent<Probe>(), nullptr);
    EXPECT_EQ(first->fRemoveComponent(moved), 0);
    // Drops the last reference to the node; the probe lives on because moved still holds it.
    second.clear();
    EXPECT_THAT(moved->log, ElementsAre("destroy", "destroy"));
    EXPECT_EQ(moved->node, nullptr);
}

TEST(NodeSpace, FollowsAnchorScaleAndClockwiseRotationUpTheTree) {
    const FObjectWrapper<Node> parent = new Node, child = new Node;
    parent->setPosition({100, 100});
    parent->setRotation(90);
    parent->addChild(child);
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setScale(2);
    child->setPosition({30, 0});

    // The anchor lies at (5, 10), so the corner is (5, 10) from it, (10, 20) after scaling and
    // (40, 20) in the parent. A clockwise quarter turn makes that (20, -40), and the parent's
    // position gives (120, 60).
    const Vec2 world = child->toWorldSpace({10, 20});
    EXPECT_NEAR(world.x, 120, 1e-3);
    EXPECT_NEAR(world.y, 60, 1e-3);
    EXPECT_NEAR(child->toNodeSpace(world).y, 20, 1e-3);
}

TEST(NodeOpacity, ReachesChildrenOnlyWhileItCascades) {
    const FObjectWrapper<Node> parent = new Node, child = new Node;
    parent->addChild(child);
    child->setOpacity(100);
    parent->setOpacity(51);
    EXPECT_EQ(child->displayedOpacity(), 100);
    parent->setCascadeOpacity(true);
    // 100 * 51 / 255 = 20. The child's own opacity stays 100 and shows again once it is detached.
    EXPECT_EQ(child->displayedOpacity(), 20);
    child->removeFromParent();
    EXPECT_EQ(child->displayedOpacity(), 100);
}

TEST_F(SceneTree, DrawsByZOrderAndSkipsWhatIsHiddenOrJustRemoved) {
    const auto drawn = [this](Node* parent, const std::string& name, int z) {
        Node* node = add(parent);
        node->setLocalZOrder(z);
        node->fRequireComponent<DrawProbe>()->onDraw = [this, name] { log.push_back(name); };
        return node;
    };
    Node* parent = drawn(nullptr, "parent", 0);
    drawn(parent, "front", 5);
    Node* remover = drawn(parent, "remover", 0);
    Node* removed = drawn(parent, "removed", 0);
    // The outer call returns "under hidden", whose parent is the node to hide; hiding it must
    // silence both.
    drawn(drawn(parent, "hidden", 0), "under hidden", 0)->parent()->setVisible(false);
    drawn(parent, "behind", -1);
    // Replaces the logging hook, so the remover itself leaves no entry. It takes out its later
    // sibling first and itself last, so no captured pointer is read after its own removal. "front"
    // comes later in the same walk and must still be drawn.
    remover->fGetComponent<DrawProbe>()->onDraw = [=] {
        removed->removeFromParent();
        remover->removeFromParent();
    };

    app.step();
    EXPECT_THAT(log, ElementsAre("behind", "parent", "front"));
}

TEST_F(SceneTree, AnUpdateMayDestroyItsOwnNodeAndItsNeighbour) {
    Node* first = add();
    Node* second = add();
    first->scheduleUpdate();
    second->scheduleUpdate();
    const FObjectWrapper<Probe> own = first->fRequireComponent<Probe>(), other = second->fRequireComponent<Probe>();
    // Runs in the first node's update, while the second is still due in the same frame. The second
    // must hear destroy and no update; the second step shows that neither is called again.
    own->onUpdate = [this] { app.scene().removeAllChildren(); };

    app.step(2);
    EXPECT_THAT(own->log, ElementsAre("update", "destroy"));
    EXPECT_THAT(other->log, ElementsAre("destroy"));
}

TEST_F(SceneTree, AChildThatIsClearedAwayMayGiveItsSiblingANewParent) {
    Node* cleared = add();
    Probe* first = add(cleared)->fRequireComponent<Probe>();
    Node* sibling = add(cleared);
    // Fires in the middle of removeAllChildren, which must neither detach the sibling from its new
    // parent nor stop it.
    first->onDestroy = [&] { app.scene().addChild(sibling); };

    cleared->removeAllChildren();
    EXPECT_EQ(sibling->parent(), &app.scene());
    EXPECT_TRUE(sibling->isRunning());
}

TEST_F(SceneTree, ActionsRestOutsideTheSceneAndEndExactly) {
    const FObjectWrapper<Node> node = new Node;
    node->runAction(actions::sequence({actions::together({actions::moveTo(0.3f, {30, 0}), actions::fadeOut(0.1f)}),
                                       actions::call([this] { log.push_back("between"); }),
                                       actions::easeOut(actions::scaleTo(0.4f, 3), 2)}));
    // The node is outside the scene, so these steps must use up none of the action's time.
    app.step(5);
    EXPECT_EQ(node->position().x, 0);

    app.scene().addChild(node);
    // Half of the 0.3 second move gives x = 15, while the 0.1 second fade running beside it is
    // already over.
    app.step(1, 0.15f);
    EXPECT_FLOAT_EQ(node->position().x, 15);
    EXPECT_EQ(node->opacity(), 0);
    // Now 0.4 seconds in: the move took 0.3, so scaling is at 0.1 / 0.4 = 0.25. Easing with rate 2
    // takes the square root, 0.5, halfway from 1 to 3. Time left over from one step of the
    // sequence must flow into the next.
    app.step(1, 0.25f);
    EXPECT_EQ(node->position().x, 30);
    EXPECT_NEAR(node->scaleX(), 2, 1e-4);
    app.step(18);
    // Compared exactly: the end value must be reached without rounding error.
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_EQ(node->runningActionCount(), 0);
    EXPECT_THAT(log, ElementsAre("between"));
}

TEST_F(SceneTree, AnEndlessActionKeepsItsPaceUntilItDestroysItsNode) {
    app.step();
    Node* spinner = add();
    spinner->runAction(actions::forever(actions::rotateBy(1, 45)));
    // Steps of 0.7 do not divide the one second turn, so the remainder must carry over at each
    // repeat: 3.5 seconds make 157.5 degrees.
    app.step(5, 0.7f);
    EXPECT_NEAR(spinner->rotation(), 3.5 * 45, 1e-2);

    // Both calls take no time, so removal happens inside the sequence. Neither its next call nor
    // the node's other action may run after that.
    spinner->runAction(actions::forever(actions::sequence(
        {actions::call([spinner] { spinner->removeFromParent(); }), actions::call([this] { log.push_back("on"); })})));
    spinner->runAction(actions::call([this] { log.push_back("neighbour"); }));
    app.step(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(app.scene().children(), IsEmpty());
}

TEST_F(SceneTree, ListenersGoByPriorityAndMayRemoveOneAnother) {
    EventDispatcher& events = Director::shared().eventDispatcher();
    const auto note = [this](std::string name) { return [this, name](Event&) { log.push_back(name); }; };
    const auto last = events.addListener("ping", 3, note("removed"));
    events.addListener("ping", 2, note("two"));
    // Declared ahead of the listener so that the lambda can name its own id, which is assigned
    // before the first dispatch.
    EventDispatcher::ListenerId once = 0;
    once = events.addListener("ping", 1, [&](Event&) {
        events.removeListener(once);
        // This listener has priority 3 and would be due later in the very dispatch that is
        // running.
        events.removeListener(last);
        log.push_back("once");
    });
    Node* node = add();
    events.addListener("ping", *node, note("node"));

    events.dispatch("ping");
    node->removeFromParent();
    events.dispatch("ping");
    // The node's listener goes before the numbered ones, which follow in ascending order. By the
    // second dispatch only "two" is left.
    EXPECT_THAT(log, ElementsAre("node", "once", "two", "two"));
}

TEST_F(SceneTree, TheOldSceneIsGoneWhenItsReplacementIsAnnounced) {
    const FObjectWrapper<Probe> probe = add()->fRequireComponent<Probe>();
    // Copies the probe's log at the moment of the event, so a destroy that came later would be
    // missed and fail the test.
    Director::shared().eventDispatcher().addListener(kEventSceneReplaced, 1, [&](Event&) { log = probe->log; });
    Director::shared().replaceScene(create<Scene>());
    app.step();
    EXPECT_THAT(log, ElementsAre("destroy"));
}

TEST_F(SceneTree, AScheduledCallbackMayUnscheduleItselfAndTheNext) {
    Scheduler& scheduler = Director::shared().scheduler();
    scheduler.schedule(this, "first", [&](float) {
        scheduler.unschedule(this, "first");
        scheduler.unschedule(this, "second");
        log.push_back("first");
    });
    scheduler.schedule(this, "second", [&](float) { log.push_back("second"); });
    scheduler.post([&] { log.push_back("posted"); });
    app.step(2);
    // The posted callback runs first although it was added last, and once only. "second" was due
    // in the same frame but had been unscheduled by then.
    EXPECT_THAT(log, ElementsAre("posted", "first"));
}

}  // namespace
