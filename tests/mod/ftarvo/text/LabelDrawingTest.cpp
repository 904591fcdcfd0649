/*
 * Draws labels on a 300 x 100 screen and judges them by their pixels, with every test run at the
 * scales 1, 1.5, 2 and 3 through GetParam(). Block glyphs have a known area and allow exact
 * counts, while real fonts are held to tolerances or compared with an earlier frame.
 */
#include "mod/engine/Scene.h"
#include "tests/mod/ftarvo/text/TestFonts.h"
#include "tests/mod/ftarvo/text/TrueTypeAssets.h"

namespace {

constexpr engine::Size kScreen{300, 100};
constexpr engine::Rect kWholeScreen{0, 0, kScreen.width, kScreen.height};

class LabelDrawingTest : public testing::TestWithParam<float> {
protected:
    Harness app{{.boot = Boot::EngineOnly, .size = kScreen, .scale = GetParam(), .assetFolder = trueTypeAssets()}};
};

TEST_P(LabelDrawingTest, GlyphsLandOnWholePixelsWhereverTheLabelIs) {
    // Position, anchor, spacing and line height are all fractions, so the glyphs would miss the
    // pixel grid if the label did not align them.
    FLabel* label = addLabel(app.scene(), makeFont(new BlockProcessor), "ab\nc", 20, {50.37f, 40.21f});
    label->node->setAnchorPoint({0.31f, 0.5f});
    label->setHorizontalSpacing(0.4f);
    label->setLineHeight(20.3f);

    const Screenshot shot = app.nextFrame();
    const int ink = shot.count(kWholeScreen, IsColor(0, 0, 0));
    // Three glyphs of 16 x 12 points, as the line break draws nothing. At scale 1.5 that is 576 *
    // 2.25 = 1296 pixels.
    EXPECT_EQ(ink, 3 * 16 * 12 * GetParam() * GetParam());
    // A glyph between pixels would leave grey edges, which count as not white but not as black
    // either.
    EXPECT_EQ(shot.count(kWholeScreen, Not(IsColor(255, 255, 255))), ink);
}

TEST_P(LabelDrawingTest, RealTextHasTheSameSizeAtEveryScale) {
    const auto system = makeFont();
    const auto trueType = makeFont();
    system->addFontSystem(false);
    trueType->addFontTTF(kTrueTypeName);
    const auto sizeIn = [&](FFont* font) {
        FLabel* label = addLabel(app.scene(), font, "Rub the picture to fill in its colours", 16);
        // No frame has been drawn yet, so the layout is run by hand before the size is read.
        label->_updateText();
        return label->getTextSize();
    };
    constexpr float kExactWidth = 241.6f;
    EXPECT_NEAR(sizeIn(system).x, kExactWidth, 0.05);
    EXPECT_NEAR(sizeIn(system).y, 18.75, 0.01);
    // FreeType rounds each advance to whole pixels.
    EXPECT_NEAR(sizeIn(trueType).x, kExactWidth, 0.02 * kExactWidth);
}

TEST_P(LabelDrawingTest, OldAndNewTextIsDrawnAfterALostContext) {
    const auto font = makeFont();
    font->addFontSystem(false);
    FLabel* label = addLabel(app.scene(), font, "Žluťoučký Привет", 20, {10, 10});
    const Screenshot before = app.nextFrame();
    ASSERT_GT(before.count(kWholeScreen, IsColor(0, 0, 0, 60)), 200);

    app.loseContext();
    // Not one pixel may differ, so the glyphs already in the atlas have to be back.
    EXPECT_EQ(app.nextFrame().differenceFrom(before), 0);
    // These letters do not occur in the first text, so they have to be rendered after the loss.
    label->setText("WMW");
    EXPECT_GT(app.nextFrame().count(kWholeScreen, IsColor(0, 0, 0, 60)), 100);
}

INSTANTIATE_TEST_SUITE_P(Scales, LabelDrawingTest, testing::Values(1.0f, 1.5f, 2.0f, 3.0f));

}  // namespace
