/*
 * Tests when a layout root runs a pass and how passes behave when they nest or when callbacks
 * change the tree under them. Counters and callbacks hook into the end of a pass or the resize of
 * a node. Resizing a root runs its pass within that same call, so a root inside another can start
 * its pass while the outer one is still going.
 */
#include "mod/ftarvo/layout/FLayout4.h"
#include "tests/mod/ftarvo/layout/LayoutTesting.h"

using engine::Node;
using engine::Rect;

namespace {

class LayoutRoot : public LayoutFixture {
protected:
    static void countPasses(Node* node, int& passes) {
        // The counter is captured by reference, so it must outlive every pass of the node.
        node->fRequireComponent<FLayoutRoot>()->afterLayout = [&passes](LayoutLoopProcessor&) { ++passes; };
    }
};

/// Calls a function when its node is first resized, as a list calls its handler.
struct ResizeListener : FComponent {
    void componentSetContentSize() override {
        // The callback is taken out before it is called, so a nested pass that resizes the node
        // again can't run it twice, and it may be set anew afterwards.
        if (const auto call = std::exchange(onResized, nullptr)) call();
    }

    std::function<void()> onResized;
};

}  // namespace

TEST_F(LayoutRoot, RunsOnTheFirstFrameOnAResizeAndWhenForced) {
    int passes = 0;
    countPasses(root, passes);
    app.step(3);
    EXPECT_EQ(passes, 1);
    // Nothing is due after the first frame's pass, so an unforced update declines.
    EXPECT_FALSE(root->fGetComponent<FLayoutRoot>()->updateLayout(false));

    root->setContentSize({400, 301});
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(root->fGetComponent<FLayoutRoot>()->updateLayout(true));
    app.step(3);
    EXPECT_EQ(passes, 3);
}

TEST_F(LayoutRoot, APrefabWithAContentSizeIsStillDueAPass) {
    Node* tip = instantiate(json(R"({
        "components": [{"classguid": "1111-0000-FLayoutRoot"}],
        "properties": {"vexi7-0000-classNode": {"ContentSize": {"x": 80, "y": 30}}},
        "children": [{
            "classguid": "vexi7-0000-classNode", "components": [{"classguid": "1111-0000-FLayout4"}],
            "properties": {"1111-0000-FLayout4": {"AnchorX.sticker": "fill", "AnchorY.sticker": "fill"}}}]})"));
    // The size was set while the node was being built, and that must not use up the first pass.
    EXPECT_TRUE(tip->fGetComponent<FLayoutRoot>()->updateLayout(false));
    EXPECT_EQ(frameOf(tip->children().front()), (Rect{0, 0, 80, 30}));
}

TEST_F(LayoutRoot, ConstraintsSeeTheSizeThatARootMeasuredFromItsChildren) {
    root->fRequireComponent<FLayout4>()->AnchorX.sizeMode = FLayout4::SizeMode::fromChildren;
    add<FLayout4>(root, R"({"AnchorX.sticker": "to0", "AnchorX.size": 70})");
    Node* background = constrain(root, "", {{"left", "0"}, {"right", "0"}});
    layOut();
    // The measured 70 replaces the root's 400 before the constraints are resolved, so the
    // background spans 70 as well.
    EXPECT_EQ(root->contentSize(), (engine::Size{70, 300}));
    EXPECT_EQ(background->contentSize().width, 70);
}

TEST_F(LayoutRoot, AnInnerRootRunsItsOwnPassOnlyWhenDocked) {
    Node* constrained = constrain(root, "", {{"width", "100"}});
    Node* child = constrain(constrained, "", {{"width", "parent.width / 2"}});
    Node* docked = add<FLayout4>(root, R"({"AnchorX.sticker": "fill"})");
    int constrainedPasses = 0;
    int dockedPasses = 0;
    countPasses(constrained, constrainedPasses);
    countPasses(docked, dockedPasses);
    layOut();
    app.step();
    // A constrained node's subtree belongs to the outer pass, which also gives the child its 100 /
    // 2. The docked node runs its own pass, once.
    EXPECT_EQ(constrainedPasses, 0);
    EXPECT_EQ(dockedPasses, 1);
    EXPECT_EQ(child->contentSize().width, 50);
}

TEST_F(LayoutRoot, AnInnerRootsListenerMayRemoveNodesThatThePassHasYetToPlace) {
    Node* inner = add<FLayout4>(root, R"({"AnchorX.sticker": "fill"})");
    add<FLayout4>(root, R"({"AnchorX.sticker": "fill"})");
    inner->fRequireComponent<FLayoutRoot>();
    app.step();
    // The listener is set after the first frame, so it fires during the pass that the resize below
    // starts. It removes the inner root itself and the sibling still waiting.
    inner->fGetComponent<FLayoutRoot>()->afterLayout = [this](LayoutLoopProcessor&) { root->removeAllChildren(); };
    root->setContentSize({200, 200});
    EXPECT_TRUE(root->children().empty());
}

TEST_F(LayoutRoot, ANodeThatIsBeingPlacedMayChangeTheTreeAndForceAPass) {
    Node* list = constrain(root, "", {{"width", "100"}});
    Node* later = constrain(root, "", {{"width", "50"}});
    list->fRequireComponent<ResizeListener>()->onResized = [&] {
        later->fGetComponent<FLayout5>()->constraintWidth.setExpression("60", true);
        // This forced pass runs inside the outer one, which must not write its older 50 over the
        // 60 afterwards.
        layOut();
    };
    layOut();
    EXPECT_EQ(later->contentSize().width, 60);

    Node* added = nullptr;
    list->fGetComponent<ResizeListener>()->onResized = [&] {
        added = constrain(list, "", {{"width", "5"}});
        added->setContentSize({7, 7});
    };
    // A new width is needed for the pass to resize the list and so run the callback, which was set
    // again because the first call emptied it.
    list->fGetComponent<FLayout5>()->constraintWidth.setExpression("200", true);
    layOut();
    EXPECT_EQ(added->contentSize(), (engine::Size{7, 7})) << "it is the next pass's";
}
