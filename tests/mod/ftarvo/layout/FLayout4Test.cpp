/*
 * Tests a layout that sizes and places each child of a 400 x 300 root by one set of rules per
 * axis. Children docked to an edge take their share of the span one after another, and a filling
 * child gets what is left at its turn. The tests add nodes from JSON keys, run a pass and compare
 * frames, whose y axis points up.
 */
#include "mod/ftarvo/layout/FLayout4.h"

#include "mod/ftarvo/font/FLabel.h"
#include "tests/mod/ftarvo/layout/LayoutTesting.h"

using engine::Node;
using engine::Rect;
using testing::ElementsAre;

namespace {

class AnchorLayout : public LayoutFixture {
protected:
    /// A child as tall as the root, with these keys for the x axis.
    Node* column(const std::string& keys) {
        return add<FLayout4>(root, R"({"AnchorY.sticker": "fill", )" + keys + "}");
    }

    Node* row(Node* parent, const std::string& keys) {
        return add<FLayout4>(parent, R"({"AnchorX.sticker": "fill", )" + keys + "}");
    }
};

}  // namespace

TEST_F(AnchorLayout, VisibleSiblingsUseUpTheSpanInOrder) {
    // Placing goes by "order" first and then by the node's z order, not by when a child was added:
    // this one comes first here but is placed last.
    Node* rest = column(R"("AnchorX.sticker": "fill", "AnchorX.extend": {"x": 8, "y": 4}, "order": 1)");
    Node* third = column(R"("AnchorX.sticker": "to0", "AnchorX.size": 50, "AnchorX.extend": {"x": 5, "y": 5})");
    Node* second = column(R"("AnchorX.sticker": "to0", "AnchorX.size": 30)");
    second->setLocalZOrder(-1);
    Node* hidden = column(R"("AnchorX.sticker": "to1", "AnchorX.size": 60)");
    hidden->setVisible(false);
    Node* last = column(R"("AnchorX.sticker": "to1", "AnchorX.size": 80)");
    last->setAnchorPoint({1, 0.5});
    Node* first = column(R"("AnchorX.sticker": "to0", "AnchorX.size": 100, "order": -1)");
    Node* plain = Node::create();
    plain->setContentSize({7, 7});
    root->addChild(plain);
    layOut();

    EXPECT_EQ(frameOf(first), (Rect{0, 0, 100, 300}));
    EXPECT_EQ(frameOf(second), (Rect{100, 0, 30, 300}));
    EXPECT_EQ(frameOf(third), (Rect{135, 0, 40, 300}));
    // A hidden child is placed at the right edge, 400 - 60, but uses up nothing, so the last one
    // still ends at 400.
    EXPECT_EQ(frameOf(hidden), (Rect{340, 0, 60, 300}));
    EXPECT_EQ(frameOf(last), (Rect{320, 0, 80, 300}));
    // The others leave 180 to 320, and the extend takes 8 from the left and 4 from the right.
    EXPECT_EQ(frameOf(rest), (Rect{188, 0, 128, 300}));
    EXPECT_EQ(frameOf(plain), (Rect{0, 0, 7, 7}));
}

TEST_F(AnchorLayout, SizesAndPlacesOneAxis) {
    const std::string percent = R"("AnchorX.sizeMode": "percent", "AnchorX.size": 0.5)";
    const std::string atMost100 = R"(, "AnchorX.borderMax.isOn": true, "AnchorX.borderMax.value": 100)";
    const std::string atLeast250 = R"(, "AnchorX.borderMin.isOn": true, "AnchorX.borderMin.value": 250)";
    // Without a docking edge the anchor stays at x = 50: half of 400 gives 200, from 50 - 100 =
    // -50. The upper border is applied before the lower, so 250 wins over 100, and the fixed size
    // of 500 ignores the border. The "anchor" sticker puts the anchor at 0.25 * 400 = 100 instead.
    // A fill whose extends exceed the span keeps its negative width, 400 - 450.
    const struct {
        std::string keys;
        float x, width;
    } cases[] = {
        {percent, -50, 200},
        {percent + atMost100, 0, 100},
        {percent + atMost100 + atLeast250, -75, 250},
        {R"("AnchorX.size": 500)" + atMost100, -200, 500},
        {R"("AnchorX.sizeMode": "contentSize")", 40, 20},
        {R"("AnchorX.sticker": "anchor", "AnchorX.position": 0.25, "AnchorX.size": 60)", 70, 60},
        {R"("AnchorX.sticker": "fill", "AnchorX.extend": {"x": 300, "y": 150})", 300, -50},
    };
    // Nodes of earlier cases stay in the root. They use up none of the span, as the final fill
    // still starts from all 400.
    for (const auto& [keys, x, width] : cases) {
        Node* node = column(keys);
        node->setAnchorPoint({0.5, 0});
        node->setPosition({50, 0});
        node->setContentSize({20, 20});
        layOut();
        EXPECT_EQ(frameOf(node), (Rect{x, 0, width, 300})) << keys;
    }
}

TEST_F(AnchorLayout, AddsTheInsetOfTheEdgeItSticksTo) {
    const auto corner = [this](const std::string& sticker) {
        return add<FLayout4>(root, R"({"AnchorX.sizeMode": "strong_add_edge", "AnchorX.size": 10,
                                       "AnchorY.sizeMode": "strong_add_edge", "AnchorY.size": 10,
                                       "AnchorX.sticker": ")" +
                                       sticker + R"(", "AnchorY.sticker": ")" + sticker + "\"}");
    };
    Node* low = corner("to0");
    Node* high = corner("to1");
    layOut();
    // The insets are 1 left, 2 bottom, 3 right and 4 top, and each is added to the size of 10 at
    // the edge that the axis sticks to.
    EXPECT_EQ(frameOf(low), (Rect{0, 0, 11, 12}));
    EXPECT_EQ(frameOf(high), (Rect{387, 286, 13, 14}));

    // The insets not named become 0, so the upper corner shrinks to 10 in width and grows to 40 in
    // height.
    app.setSafeInsets({.top = 30});
    Node* loose = corner("none");
    layOut();
    EXPECT_EQ(frameOf(high), (Rect{390, 260, 10, 40}));
    EXPECT_EQ(frameOf(loose), (Rect{0, 0, 10, 10}));
    // Without an edge there is no inset to add, which is reported once for each axis, and the size
    // stays 10.
    EXPECT_THAT(reported.take(), ElementsAre(157, 157));
}

TEST_F(AnchorLayout, MeasuresAStackFromItsChildrenAndTheirText) {
    Node* stack = row(root, R"("AnchorY.sticker": "to1", "AnchorY.sizeMode": "fromChildren")");
    Node* background = row(stack, R"("AnchorY.sticker": "fill")");
    Node* foot = row(stack, R"("AnchorY.sticker": "to0", "AnchorY.size": 10)");
    Node* head = row(stack, R"("AnchorY.sticker": "to1", "AnchorY.size": 20)");
    Node* text = row(stack, R"("AnchorY.sticker": "to1", "AnchorY.sizeMode": "contentSize")");
    auto* label = text->fRequireComponent<FLabel>();
    label->setFont(font);
    label->setFontSize(12);
    label->setLineHeight(15);
    label->setText("two\nlines");
    layOut();
    // The height is 10 + 20 for the fixed rows and 2 * 15 for the two lines of text. The filling
    // background adds nothing to it.
    EXPECT_EQ(frameOf(stack), (Rect{0, 240, 400, 60}));
    // The background was added first, so it is placed before the others have used up any of the
    // span and covers the whole stack.
    EXPECT_EQ(frameOf(background), (Rect{0, 0, 400, 60}));
    EXPECT_EQ(frameOf(text), (Rect{0, 10, label->getTextSize().x, 30}));

    // Hidden rows don't count in the measure, so the stack shrinks to nothing at the top edge.
    for (Node* node : {foot, head, text}) node->setVisible(false);
    layOut();
    EXPECT_EQ(frameOf(stack), (Rect{0, 300, 400, 0}));
}

TEST_F(AnchorLayout, CallsItsListenersAroundItsChildren) {
    Node* parent = column(R"("AnchorX.sticker": "fill")");
    Node* child = row(parent, R"("AnchorY.sticker": "fill")");
    std::vector<float> widths;
    auto* layout = parent->fGetComponent<FLayout4>();
    // Both listeners share one callable, so the first width is from before the child was placed
    // and the second from after.
    layout->beforeLayout = layout->afterLayout = [&](FLayout4*) { widths.push_back(child->contentSize().width); };
    layOut();
    EXPECT_THAT(widths, ElementsAre(0, 400));
}
