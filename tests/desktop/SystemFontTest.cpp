/*
 * Checks the fonts made by createScreenFont, first by their numbers and then by the pixels they
 * leave. The fixture builds a regular and a bold font on one atlas. The metrics test asks the
 * fonts directly; the drawing test adds labels to the scene, steps once and counts pixels in a
 * screenshot.
 */
#include "App/widgets/ScreenFonts.h"
#include "mod/engine/Scene.h"
#include "mod/ftarvo/font/FLabel.h"
#include "tests/support/Harness.h"

using testing::Not;

namespace {

class SystemFont : public testing::Test {
protected:
    engine::Node& addLabel(const std::string& text, float size, engine::Vec2 position, FFont* font) {
        auto* node = engine::create<engine::Node>();
        app.scene().addChild(node);
        node->setPosition(position);
        node->setColor({0, 0, 0});
        auto* label = node->fRequireComponent<FLabel>();
        label->setFont(font);
        label->setFontSize(size);
        label->setText(text);
        return *node;
    }

    Harness app{{.boot = Boot::EngineOnly, .size = {200, 300}}};
    // Must stay above the fonts: members are built in this order, and both fonts take the atlas as
    // they are made.
    FObjectWrapper<FFontAtlasTexture> atlas = createScreenAtlas();
    FObjectWrapper<FFont> regular = createScreenFont(atlas.get(), false, {});
    FObjectWrapper<FFont> bold = createScreenFont(atlas.get(), true, {});
};

}  // namespace

TEST_F(SystemFont, HasRobotosMetricsAndAFallback) {
    // Roboto, in 2048ths of the size: "H" is 1461 wide, a space 508, and a line 1900 + 500 high.
    EXPECT_NEAR(regular->getGlyph('H', 100)->advance, 71.3, 0.1);
    EXPECT_NEAR(regular->getGlyph(' ', 100)->advance, 24.8, 0.1);
    EXPECT_TRUE(regular->getGlyph(' ', 100)->empty);
    EXPECT_NEAR(regular->getLineHeight(100), 117.2, 0.1);
    EXPECT_NEAR(regular->getGlyph('H', 100)->vAdvance, 117.2, 0.1);

    EXPECT_LT(regular->getKerning('A', 'V', 100), -2);
    EXPECT_EQ(regular->getKerning('H', 'H', 100), 0);
    EXPECT_GT(bold->getGlyph('l', 100)->quad.w, regular->getGlyph('l', 100)->quad.w);
    // U+10FFFD is a private-use code point. A star that no font had would get the same
    // missing-glyph box, and so an equal advance.
    EXPECT_NE(regular->getGlyph(U'★', 100)->advance, regular->getGlyph(U'\U0010FFFD', 100)->advance) << "no fallback";
}

TEST_F(SystemFont, KeepsDescendersInsideTheLabelAndCapitalsOnPixelEdges) {
    const engine::Node& word = addLabel("Égypt", 30, {20, 200}, regular.get());
    addLabel("T", 30, {20, 100}, bold.get());
    app.step();
    const Screenshot shot = app.screenshot();
    const auto ink = Not(IsColor(255, 255, 255, 0));

    const engine::Size box = word.contentSize();
    // y counts upward: the tails of g, y and p must reach the lowest three rows of the box, and
    // nothing the 20 rows below.
    EXPECT_GT(shot.count({20, 200, box.width, 3}, ink), 0);
    EXPECT_EQ(shot.count({0, 180, 200, 20}, ink), 0);

    // Up the stem of the "T" there is no grey.
    const engine::Rect stem{29, 90, 1, 60};
    // Equal counts leave no half-covered pixel at either end. Roboto's capitals are 1456 units
    // high, and 1456 * 30 / 2048 is 21.3, drawn as 21.
    EXPECT_EQ(shot.count(stem, IsColor(0, 0, 0)), 21);
    EXPECT_EQ(shot.count(stem, ink), 21);
}
