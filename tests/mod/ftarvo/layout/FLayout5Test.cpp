/*
 * Tests a layout in which each side or size of a node is an expression that may refer to the
 * parent, siblings, children and the bounds of what is already placed. Tests build nodes from name
 * and constraint pairs, run a pass over the 400 x 300 root and compare frames and reported codes.
 * Tops are measured downwards from the parent's upper edge, while frames count y upwards, so most
 * expected y values are the parent's height less top and height. The last test guards the cost of
 * a pass in which constraints wait for one another.
 */
#include <ctime>

#include "tests/mod/ftarvo/layout/LayoutTesting.h"

using engine::Node;
using engine::Rect;
using testing::ElementsAre;
using testing::ElementsAreArray;

using ConstraintLayout = LayoutFixture;

TEST_F(ConstraintLayout, DerivesTheThirdConstraintOfAnAxis) {
    // Two constraints fix an axis and the third follows: top 20 and height 50 give y = 300 - 20 -
    // 50 = 230, and left 10 and right 30 give a width of 360. When all three are given, left and
    // width win over right. A lone top leaves both y and height at 0.
    const std::pair<std::map<std::string, std::string>, Rect> cases[] = {
        {{{"left", "10"}, {"width", "100"}, {"top", "20"}, {"height", "50"}}, {10, 230, 100, 50}},
        {{{"right", "10"}, {"width", "100"}, {"bottom", "20"}, {"height", "50"}}, {290, 20, 100, 50}},
        {{{"left", "10"}, {"right", "30"}, {"top", "20"}, {"bottom", "40"}}, {10, 40, 360, 240}},
        {{{"left", "10"}, {"width", "100"}, {"right", "7"}, {"top", "5"}}, {10, 0, 100, 0}},
        {{{"width", "100"}, {"height", ""}}, {0, 0, 100, 0}},
    };
    for (const auto& [constraints, frame] : cases) {
        Node* node = constrain(root, "", constraints);
        node->setAnchorPoint({0.5, 0.25});
        layOut();
        EXPECT_EQ(frameOf(node), frame);
    }
}

TEST_F(ConstraintLayout, ResolvesEveryNameOrReportsIt) {
    // The box spans 100 to 150 across and 20 to 60 down, so its right is 400 - 150 = 250 and its
    // bottom 300 - 60 = 240. A reverse is the distance from the opposite side: leftReverse is 400
    // - 100. The bare contentHeight is the probe's own 6, and px(3) comes to 1.5. An expression
    // that fails gives 0 besides its codes.
    const struct {
        std::string expression;
        float value;
        std::vector<int> codes = {};
    } cases[] = {
        {"box.left", 100},
        {"box.width", 50},
        {"box.right", 250},
        {"box.top", 20},
        {"box.height", 40},
        {"box.bottom", 240},
        {"box.leftReverse", 300},
        {"box.rightReverse", 150},
        {"box.topReverse", 280},
        {"box.bottomReverse", 60},
        {"box.contentWidth * 100 + contentHeight", 5006},
        {"parent.width + parent.height", 700},
        {"safeArea.left * 1000 + safeArea.bottom * 100 + safeArea.right * 10 + safeArea.top", 1234},
        {"min(4, 2, 3) * 10 + max(1, 5, 3) + px(3)", 26.5},
        {"safeArea.middle", 0, {39}},
        {"depth", 0, {223, 214}},
        {"nobody.width", 0, {300, 266}},
        {"box.box.width", 0, {307, 275}},
        {"parent.left", 0, {339, 351}},
        {"textWidth + textHeight", 0, {671, 691}},
        {"sin(1)", 0, {315}},
        {"math.max(1)", 0, {320}},
        {"px(1, 2)", 0, {855}},
    };
    // The probe is added before the box it refers to, so its width can't rely on the order of the
    // siblings.
    Node* probe = constrain(root, "", {{"height", "6"}});
    constrain(root, "box", {{"left", "100"}, {"width", "50"}, {"top", "20"}, {"height", "40"}});
    for (const auto& [expression, value, codes] : cases) {
        probe->fGetComponent<FLayout5>()->constraintWidth.setExpression(expression, true);
        layOut();
        EXPECT_EQ(probe->contentSize().width, value) << expression;
        EXPECT_THAT(reported.take(), ElementsAreArray(codes)) << expression;
    }
}

TEST_F(ConstraintLayout, ANameIsTheFirstOtherSiblingThenAChild) {
    Node* first = constrain(root, "title", {{"width", "1"}, {"height", "title.width * 10 + icon.width"}});
    constrain(first, "title", {{"width", "9"}});
    constrain(first, "icon", {{"width", "5"}});
    constrain(root, "title", {{"width", "2"}});
    Node* last = constrain(root, "title", {{"width", "3"}, {"height", "title.width"}});
    layOut();
    // A node never finds itself: title is the second sibling with 2, which also goes before the
    // child with 9. No sibling is called icon, so that name falls to the child: 2 * 10 + 5.
    EXPECT_EQ(first->contentSize().height, 25);
    // For the last node the first other sibling is the one of width 1.
    EXPECT_EQ(last->contentSize().height, 1);
}

TEST_F(ConstraintLayout, BoundsAreThoseOfTheGroupsResolvedSoFar) {
    Node* parent = constrain(root, "", {{"width", "200"}, {"left", "boundLeft"}, {"height", "boundTop + end.height"}});
    constrain(parent, "", {{"top", "5"}, {"height", "20"}, {"right", "1"}, {"width", "30"}, {"left", "2"}});
    Node* second =
        constrain(parent, "", {{"top", "parent.boundTop"}, {"height", "10"}, {"width", "parent.boundRight"}});
    // Its own group is younger than the parent's height, which waits for the same constraint and so goes first.
    constrain(parent, "end", {{"top", "90"}, {"height", "3"}});
    layOut();
    // The bound is 35 when the height is resolved, after the rows of 20 and 10 below the top of 5,
    // and end.height adds 3. The end's own lower edge at 93 comes too late to count.
    EXPECT_EQ(frameOf(parent), (Rect{0, 0, 200, 38}));
    // Its top is the first child's 5 + 20 = 25, so y is 38 - 25 - 10 = 3. Its width is the first
    // child's reach to the right: 2 + 30 + 1.
    EXPECT_EQ(frameOf(second), (Rect{0, 3, 33, 10}));
}

TEST_F(ConstraintLayout, ACycleIsReportedAndTheRestIsPlaced) {
    Node* first = constrain(root, "first", {{"left", "second.left"}, {"height", "7"}});
    constrain(root, "second", {{"left", "first.left + 1"}});
    Node* sound = constrain(root, "", {{"left", "9"}});
    layOut();
    EXPECT_THAT(reported.take(), ElementsAre(114, 128, 128));
    // Just the axis in the cycle falls back to 0; the height of the same node is still resolved.
    EXPECT_EQ(frameOf(first), (Rect{0, 0, 0, 7}));
    EXPECT_EQ(frameOf(sound).x, 9);
}

TEST_F(ConstraintLayout, SkipsHiddenSubtreesOnlyWhenAskedAndStopsAtPlainNodes) {
    Node* skipped = add<FLayout5>(root, R"({"isActiveHidden": false, "width.active": true, "width.expression": "10"})");
    Node* underSkipped = constrain(skipped, "", {{"width", "10"}});
    Node* hidden = constrain(root, "", {{"width", "10"}});
    Node* inactive = add<FLayout5>(root, R"({"width.expression": "10"})");
    Node* plain = Node::create();
    root->addChild(plain);
    Node* underPlain = constrain(plain, "", {{"width", "10"}});
    const auto widthsAfterPass = [&] {
        std::vector<Node*> nodes = {skipped, underSkipped, hidden, inactive, underPlain};
        // Sizes are reset before each pass, so a 1 afterwards means that the pass never wrote to
        // the node. The inactive width shows the difference: it is written, as 0.
        for (Node* node : nodes) node->setContentSize({1, 1});
        layOut();
        std::vector<float> widths;
        for (Node* node : nodes) widths.push_back(node->contentSize().width);
        return widths;
    };
    EXPECT_THAT(widthsAfterPass(), ElementsAre(10, 10, 10, 0, 1));
    skipped->setVisible(false);
    hidden->setVisible(false);
    // Hiding stops the pass only at the node whose isActiveHidden is false, and everything under
    // it is skipped too. The other hidden node is still placed.
    EXPECT_THAT(widthsAfterPass(), ElementsAre(1, 1, 10, 0, 1));
}

TEST_F(ConstraintLayout, SetValueWritesANumberThatCompiles) {
    FLayout5::Constraint& width = constrain(root, "", {})->fGetComponent<FLayout5>()->constraintWidth;
    width.setValue(-2.5);
    EXPECT_EQ(width.getStrExpression(), "-2.5");
    // Large numbers must be written without an exponent. Setting a value doesn't make the
    // constraint active either.
    width.setValue(2e6);
    EXPECT_EQ(width.getStrExpression(), "2000000.000000");
    EXPECT_FALSE(width.isActive);
}

TEST_F(ConstraintLayout, APassGrowsLinearlyWithRowsThatAllWaitForTheLast) {
    const auto secondsFor = [this](int rows) {
        // The rows of the previous run must go, or they would be part of the time measured.
        root->removeAllChildren();
        const std::string last = "row" + std::to_string(rows);
        // The list's height waits for the last row, whose top waits for the bounds of the rows
        // before it, and each row's height waits for its icon.
        Node* list = constrain(root, "", {{"width", "400"}, {"height", last + ".top + 10"}});
        for (int row = 1; row <= rows; ++row) {
            Node* node =
                constrain(list, "row" + std::to_string(row), {{"top", "parent.boundTop"}, {"height", "icon.height"}});
            constrain(node, "icon", {{"height", "10"}});
        }
        // This clock counts processor time, so waiting for other processes doesn't blur the
        // comparison.
        const std::clock_t start = std::clock();
        layOut();
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // The list is rows * 10 high and the first row lies at its top, so 500 rows put it at y =
        // 4990.
        EXPECT_EQ(frameOf(list->children().front()).y, rows * 10 - 10);
        return seconds;
    };
    const double few = secondsFor(500);
    const double many = secondsFor(8000);
    // 16 times the rows: a pass that rescans what waits, or its siblings' names, would take 256 times as long.
    EXPECT_LT(many, few * 80);
}
