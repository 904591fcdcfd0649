/*
 * Draws a disc and a line on one DrawNode at half opacity, counts their blended pixels and checks
 * that clear empties it.
 */
#include "mod/engine/DrawNode.h"
#include "mod/engine/Scene.h"
#include "tests/support/Harness.h"

namespace {

TEST(DrawNodeTest, ShowsItsShapesFadedUntilItIsCleared) {
    Harness app({.boot = Boot::EngineOnly, .size = {100, 100}});
    engine::DrawNode* shapes = engine::DrawNode::create();
    app.scene().addChild(shapes);
    shapes->addDisc({50, 50}, 20, {255, 0, 0, 255});
    shapes->addLine({10, 10}, {90, 10}, 4, {0, 0, 255, 255});
    shapes->setOpacity(128);
    app.step();
    // The area is pi * 20 * 20 = 1257, with some slack for the rim; the line must match exactly.
    EXPECT_NEAR(app.screenshot().count({0, 0, 100, 100}, IsColor(255, 127, 127)), 1257, 15);
    EXPECT_EQ(app.screenshot().count({0, 0, 100, 100}, IsColor(127, 127, 255)), 80 * 4);

    shapes->clear();
    app.step();
    EXPECT_THAT(app.screenshot().at({50, 50}), IsColor(255, 255, 255));
}

}  // namespace
