/*
 * Checks where a label puts its quads, how it colours them and when it needs a new layout, mostly
 * by reading its vertices. add() places a label with the block font in the scene, and origins()
 * runs the layout and converts quads back to pen positions. In this font a glyph advances by 10, a
 * line with glyphs is 12 high, an empty one 15, and V moves 2 closer to a preceding A. Many
 * setters only take effect at the next layout, while colour setters repaint the quads that exist.
 */
#include "mod/engine/Scene.h"
#include "mod/ftarvo/font/FFontCache.h"
#include "mod/ftarvo/font/TextLayout.h"
#include "tests/mod/ftarvo/text/TestFonts.h"
#include "tests/support/Harness.h"
#include "tests/support/Json.h"

namespace {

using engine::Color4B;
using Points = std::vector<std::pair<float, float>>;

/// The pen position of each quad of a label in the block font.
Points origins(FLabel& label, float shrink = 1) {
    label._updateText();
    // A quad reaches beyond its glyph by the border, which shrinks along with the text.
    const float border = FFontAtlasTexture::kGlyphBorder * shrink;
    Points points;
    // Each quad has four vertices, and the first is its corner nearest the origin.
    for (long long i = 0; i < label.vertices.count; i += 4) {
        points.emplace_back(label.vertices[i].position.x + border, label.vertices[i].position.y + border);
    }
    return points;
}

class LabelTest : public testing::Test {
protected:
    FLabel& add(const std::string& text) { return *addLabel(app.scene(), font, text); }

    Harness app{{.boot = Boot::EngineOnly, .size = {100, 60}}};
    BlockProcessor* source = new BlockProcessor;
    // Has to follow source, because members are initialised in the order of their declaration.
    FObjectWrapper<FFont> font = makeFont(source);
};

TEST_F(LabelTest, BreaksAndAlignsLines) {
    const struct {
        const char* text;
        float limit;
        float anchorX;
        Points expected;
        engine::Size size;
    } cases[] = {
        {"AVa", 0, 0, {{0, 0}, {8, 0}, {18, 0}}, {28, 12}},
        {"a b", 25, 0, {{0, 12}, {0, 0}}, {10, 24}},
        {"a  bc d", 45, 0, {{0, 12}, {0, 0}, {10, 0}, {30, 0}}, {40, 24}},
        {"ab c", 40, 0, {{0, 0}, {10, 0}, {30, 0}}, {40, 12}},
        {"abc d", 35, 0.5f, {{0, 12}, {10, 12}, {20, 12}, {10, 0}}, {30, 24}},
        {"a \nbcd", 0, 1, {{10, 12}, {0, 0}, {10, 0}, {20, 0}}, {30, 24}},
        {"a\n\u2028b", 0, 0, {{0, 27}, {0, 0}}, {10, 39}},
        {"A\u0085V", 0, 0, {{0, 12}, {0, 0}}, {10, 24}},
        {" a b", 25, 0, {{10, 12}, {0, 0}}, {20, 24}},
        {"", 0, 0, {}, {0, 15}},
    };
    for (const auto& c : cases) {
        FLabel& label = add(c.text);
        label.setLimitSize({c.limit, 0});
        // The anchor also aligns the lines: 0.5 puts the d of "abc d" in the middle of 30, at 10.
        label.node->setAnchorPoint({c.anchorX, 0});
        EXPECT_EQ(origins(label), c.expected) << c.text;
        EXPECT_EQ(label.node->contentSize(), c.size) << c.text;
        EXPECT_FALSE(label.isDirty());
    }
}

TEST_F(LabelTest, ShrinksWhatCannotWrap) {
    FLabel& label = add("abcd");
    // A single word has nowhere to break, so 40 is scaled to 20, and advance and height are halved
    // too.
    label.setLimitSize({20, 0});
    EXPECT_EQ(origins(label, 0.5f), (Points{{0, 0}, {5, 0}, {10, 0}, {15, 0}}));
    EXPECT_EQ(label.node->contentSize(), (engine::Size{20, 6}));

    label.setText("a\nb");
    // Height limits as well: two lines are 24 high, so the factor is 6 / 24 and the width of 10
    // becomes 2.5.
    label.setLimitSize({100, 6});
    label._updateText();
    EXPECT_EQ(label.getTextSize(), (vec2_t<float>{2.5f, 6}));
}

TEST_F(LabelTest, TheAnchorPlacesTextInsideAContentSizeLimit) {
    FLabel& label = add("ab");
    label.setIsLimitSizeFromContentSize(true);
    label.node->setAnchorPoint({0.5f, 0.5f});
    label.node->setContentSize({60, 40});
    // The 20 x 12 text is centred in 60 x 40, at (60 - 20) / 2 = 20 and (40 - 12) / 2 = 14.
    EXPECT_EQ(origins(label), (Points{{20, 14}, {30, 14}}));

    label.node->setContentSize({10, 40});
    EXPECT_EQ(origins(label, 0.5f), (Points{{0, 17}, {5, 17}}));
    // Here the content size is the limit, so the layout must not replace it with the size of the
    // text.
    EXPECT_EQ(label.node->contentSize(), (engine::Size{10, 40}));
}

TEST_F(LabelTest, PropertiesSetSpacingDecorationsAndTheirColours) {
    FFontCache::registerFont("blocks", font);
    FLabel& label = add("");
    // The outline is 0xFF0000FF, opaque red, and the shadow 0x8000FF00, half transparent green.
    loadKeys(&label, R"({"font": "blocks", "fontSize": 10, "text": "a b", "limitSize": {"x": 100, "y": 0},
        "lineHeight": 20, "horizontalSpacing": 3, "outlineWidth": 1, "outlineColor": 4278190335,
        "shadowDirection": {"x": 2, "y": -3}, "shadowColor": 2147548928})");
    label.node->setOpacity(100);

    // Both shadows come first and so lie under all the letters. Then each letter has four outline
    // quads at its corners and its own quad on top. The blank has no quad but advances by 10 + 3
    // like the a, which puts the b at 26.
    EXPECT_EQ(origins(label), (Points{{2, -3},
                                      {28, -3},
                                      {-1, -1},
                                      {1, -1},
                                      {-1, 1},
                                      {1, 1},
                                      {0, 0},  //
                                      {25, -1},
                                      {27, -1},
                                      {25, 1},
                                      {27, 1},
                                      {26, 0}}));
    EXPECT_EQ(label.getTextSize(), (vec2_t<float>{36, 20}));
    const auto colorOf = [&](int quad) { return label.vertices[4 * quad + 3].color; };
    EXPECT_EQ(colorOf(1), (Color4B{0, 255, 0, 128}));
    EXPECT_EQ(colorOf(7), (Color4B{255, 0, 0, 255}));
    // The opacity of the node fades the letter alone, while outline and shadow keep the alpha of
    // their own colours.
    EXPECT_EQ(colorOf(6), (Color4B{0, 0, 0, 100}));

    label.setOutlineColor(0xFFFF0000);
    label.node->setColor({1, 2, 3});
    // New colours are written into the existing quads, so they need no layout.
    EXPECT_FALSE(label.isDirty());
    EXPECT_EQ(colorOf(10), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(colorOf(11), (Color4B{1, 2, 3, 100}));
}

TEST_F(LabelTest, RepaintingBeforeTheNextLayoutStaysInsideTheOldOne) {
    FLabel& label = add("ab");
    label._updateText();
    label.setOutlineWidth(2);
    label.setShadowDirection({1, 1});
    label.setOutlineColor(0xFF0000FF);
    label.node->setColor({9, 9, 9});
    // With outline and shadow the text would need 12 quads, but until the next layout there are
    // only the two letters. Repainting has to go by what was laid out, or it would write past
    // these 8 vertices.
    ASSERT_EQ(label.vertices.count, 8);
    for (const engine::Vertex& vertex : label.vertices) EXPECT_EQ(vertex.color, (Color4B{9, 9, 9, 255}));
}

TEST_F(LabelTest, AlignmentToPixelsNeverStraysFarFromTheLayout) {
    for (const auto* text : {U"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", U"a a a a a a a a a a a a a a a a"}) {
        for (const float spacing : {0.2f, 0.3f, 0.6f}) {
            const TextLayout layout(*font, text, {.pixelSize = 10, .horizontalSpacing = spacing});
            // Rounding each advance by itself would add up: 0.3 per glyph is already 3 pixels
            // after ten glyphs.
            for (const auto nudge : layout.pixelNudges({0, 0})) EXPECT_LE(std::abs(nudge.x), 2) << spacing;
        }
    }
}

TEST_F(LabelTest, StopsWhereIndicesEnd) {
    FLabel& label = add(std::string(4000, 'a'));
    label.setOutlineWidth(1);
    label.setShadowDirection({1, 1});
    app.step();
    // A letter takes six quads: one shadow, four outline and its own. 65536 / 4 / 6 is 2730, so
    // the other letters are left out whole.
    EXPECT_EQ(label.getCharacterCount(), 65536 / 4 / 6);
    // If an index had wrapped around at 65536, the highest one would not be the last vertex.
    EXPECT_EQ(*std::ranges::max_element(label.indices), label.vertices.count - 1);
}

TEST_F(LabelTest, MissingGlyphsAndBrokenTextAreReportedAndTheRestIsShown) {
    source->lacks = U"x";
    app.expectAssertion("FFont");
    app.expectAssertion("TextLayout");
    app.expectAssertion("FLabel");
    // The missing x takes up no room: b follows a at 10. The broken byte below still gets a quad
    // of its own, hence three.
    EXPECT_EQ(origins(add("axb")), (Points{{0, 0}, {10, 0}}));
    EXPECT_EQ(origins(add("a\xFF!")).size(), 3u);
}

TEST_F(LabelTest, WithoutAFontItDrawsNothingAndStaysDirty) {
    FLabel& label = add("ab");
    app.step();
    // Loading an empty property set leaves the label without a font, although it has already been
    // drawn once.
    loadKeys(&label, "{}");
    app.expectAssertion("!_font.isNull()");
    label.setText("cd");
    app.expectAssertion("#font#");
    loadKeys(&label, R"({"font": "unknown", "text": "cd"})");
    label.node->setColor({1, 1, 1});
    app.step();
    EXPECT_TRUE(label.isDirty());
    // The first step drew "ab", so a count of 0 also shows that its quads are gone.
    EXPECT_EQ(app.screenshot().count({0, 0, 100, 60}, Not(IsColor(255, 255, 255))), 0);
}

}  // namespace
