/*
 * Tests how a font collects glyphs, kerning and metrics from its processors, and how the font
 * cache treats names. A BlockProcessor gives predictable boxes for exact numbers and counts its
 * requests, while TrueType and system sources are checked by looser properties. Equal pointers
 * from repeated getGlyph() calls show that a glyph was kept and not made again.
 */
#include "mod/engine/Java.h"
#include "mod/ftarvo/font/AndroidFontProcessor.h"
#include "mod/ftarvo/font/FFontCache.h"
#include "tests/mod/ftarvo/text/TestFonts.h"
#include "tests/mod/ftarvo/text/TrueTypeAssets.h"

namespace {

class FontTest : public testing::Test {
protected:
    Harness app{{.boot = Boot::EngineOnly, .size = {64, 64}, .assetFolder = trueTypeAssets()}};
};

TEST_F(FontTest, RendersEachGlyphAndKerningPairOnceAndAnswersInPoints) {
    auto* source = new BlockProcessor;
    const auto font = makeFont(source, 128);
    font->setScale(2);

    const FFont::glyph_t* glyph = font->getGlyph(U'A', 20);
    // Sizes go in as pixels and answers come out as points: the 20 x 16 pixels in the atlas are 10
    // x 8 points at scale 2.
    EXPECT_EQ(glyph->quad, (vec4_t<double>{-1, -1, 10, 8}));
    EXPECT_EQ(glyph->textureRect, (vec4_t<double>{0, 0, 20 / 128.0, 16 / 128.0}));
    EXPECT_EQ(glyph->advance, 10);
    EXPECT_EQ(font->getKerning(U'A', U'V', 20), -2);
    EXPECT_EQ(font->getLineHeight(20), 15);

    EXPECT_EQ(font->getGlyph(U'A', 20), glyph);
    EXPECT_EQ(font->getKerning(U'A', U'V', 20), -2);
    // One request for the glyph and one for the kerning pair. The repeated calls above did not
    // reach the source.
    EXPECT_EQ(source->requests, 2);

    // Another size is another glyph with its own place in the atlas.
    EXPECT_NE(font->getGlyph(U'A', 10)->textureRect, glyph->textureRect);
    const FFont::glyph_t* space = font->getGlyph(U' ', 20);
    EXPECT_TRUE(space->empty);
    EXPECT_EQ(space->quad, vec4_t<double>::zero);
    EXPECT_EQ(space->advance, 10);

    font->setScale(1);
    // The pixel size is the same as before, but at scale 1 its 20 pixels are 20 points.
    EXPECT_EQ(font->getGlyph(U'A', 20)->advance, 20);
}

TEST_F(FontTest, AsksItsSourcesInOrder) {
    auto* first = new BlockProcessor;
    auto* second = new BlockProcessor;
    first->lacks = U"BC";
    first->canKern = false;
    second->lacks = U"C";
    const auto font = makeFont(first);
    font->processors.add(second);

    EXPECT_NE(font->getGlyph(U'A', 10), nullptr);
    // The first source had the glyph, so the second was not asked at all.
    EXPECT_EQ(second->requests, 0);
    EXPECT_NE(font->getGlyph(U'B', 10), nullptr);
    // The first source cannot kern, and the pair falls through to the second just as a missing
    // glyph does.
    EXPECT_EQ(font->getKerning(U'A', U'V', 10), -2);
    app.expectAssertion("FFont");
    EXPECT_EQ(font->getGlyph(U'C', 10), nullptr);
}

TEST_F(FontTest, AFullAtlasKeepsItsGlyphsAndRefusesNewOnes) {
    // An atlas of 16 x 16 has room for one glyph of this size. A second one must give null and
    // must not push out the first, whose address callers may still hold.
    const auto font = makeFont(new BlockProcessor, 16);
    const FFont::glyph_t* known = font->getGlyph(U'A', 10);
    ASSERT_NE(known, nullptr);
    app.expectAssertion("FFont");
    EXPECT_EQ(font->getGlyph(U'B', 10), nullptr);
    EXPECT_EQ(font->getGlyph(U'A', 10), known);
}

TEST_F(FontTest, TrueTypeGivesPaddedRowsAndLeavesWhatItLacksToTheSystemFont) {
    const auto font = makeFont();
    font->addFontTTF(kTrueTypeName);
    ASSERT_EQ(font->processors.count, 1);
    EXPECT_NEAR(font->getLineHeight(100), 117, 1);

    FHeap<unsigned char> tight, padded;
    vec4_t<double> box;
    vec2_t<int> size;
    double advance = 0, vAdvance = 0;
    FFont::FontProcessor& trueType = *font->processors[0];
    ASSERT_TRUE(trueType.fontGetGlyph(U'g', 30, 1, tight, box, size, advance, vAdvance));
    // The fourth argument sets the multiple to which rows are padded: 1 gives tight rows, 32 fills
    // each up to 32 bytes.
    ASSERT_TRUE(trueType.fontGetGlyph(U'g', 30, 32, padded, box, size, advance, vAdvance));
    // The tail of the g hangs below the baseline, which is at 0.
    EXPECT_LT(box.y, -3);
    EXPECT_EQ((vec2_t<double>{box.w, box.h}), (vec2_t<double>{1.0 * size.x, 1.0 * size.y}));
    ASSERT_EQ(padded.count, 32 * size.y);
    for (int i = 0; i < padded.count; ++i) {
        // i / 32 is the row and i % 32 the column. With a width of 17, byte 40 is row 1, column 8
        // and has to equal tight[25], and columns from 17 on have to be 0.
        ASSERT_EQ(padded[i], i % 32 < size.x ? tight[i / 32 * size.x + i % 32] : 0) << i;
    }

    constexpr char32_t kSnowman = U'\u2603';
    EXPECT_FALSE(trueType.fontGetGlyph(kSnowman, 30, 1, tight, box, size, advance, vAdvance));
    // Added after the TrueType file, so it is asked only for what the file lacks.
    font->addFontSystem(false);
    EXPECT_FALSE(font->getGlyph(kSnowman, 30)->empty);
}

TEST_F(FontTest, AnUnusableFileAddsNoSource) {
    // This file exists but holds no font, and the second name has no file. Both must leave the
    // list of sources as it was.
    writeFile(trueTypeAssets() + "/bins/notes.txt", "no font");
    const auto font = makeFont();
    app.expectAssertion("FFont");
    font->addFontTTF("notes.txt");
    font->addFontTTF("missing.ttf");
    EXPECT_EQ(font->processors.count, 0);
}

TEST_F(FontTest, TheSystemFontKernsAndHasABoldWeight) {
    const auto regular = makeFont();
    const auto bold = makeFont();
    regular->addFontSystem(false);
    bold->addFontSystem(true);
    EXPECT_LT(regular->getKerning(U'A', U'V', 60), 0);
    // The weight shows in the stem of the l, which makes its quad wider.
    EXPECT_GT(bold->getGlyph(U'l', 60)->quad.w, regular->getGlyph(U'l', 60)->quad.w);
    EXPECT_TRUE(regular->getGlyph(U' ', 60)->empty);
    EXPECT_GT(regular->getGlyph(U' ', 60)->advance, 10);
    EXPECT_NE(regular->getGlyph(U'\U0001F600', 60), nullptr);
}

TEST_F(FontTest, TooFewPixelsFromJavaMakeAnEmptyGlyph) {
    FHeap<unsigned char> bitmap;
    AndroidDrawHelper receiver{bitmap};
    // One byte short of the 4 x 4 pixels announced below. The advance of 7 is still taken over,
    // but size and bitmap stay empty, so the short array is not read past its end.
    const std::array<uint8_t, 15> pixels{};
    engine::java::callStatic("com.FHelperUtils.FTextHelper", "nativeDrawed", reinterpret_cast<int64_t>(&receiver), 4, 4,
                             std::span<const uint8_t>(pixels), 0.f, 0.f, 4.f, 4.f, 7.f, 9.f);
    EXPECT_EQ(receiver.advance, 7);
    EXPECT_EQ(receiver.size, vec2_t<int>::zero);
    EXPECT_TRUE(bitmap.isEmpty());
}

TEST(FontCacheTest, ADyingFontTakesOnlyItsOwnNamesAlong) {
    FObjectWrapper<FFont> older = new FFont;
    const FObjectWrapper<FFont> newer = new FFont;
    FFontCache::registerFont("debug", older);
    FFontCache::registerFont("UI", older);
    EXPECT_EQ(FFontCache::name(older), "UI");
    FFontCache::registerFont("UI", newer);

    // Drops the last reference, so the font dies although the cache still had a name for it. UI
    // was given to the newer font in the meantime and has to survive.
    older.clear();
    EXPECT_EQ(FFontCache::font("debug"), nullptr);
    EXPECT_EQ(FFontCache::font("UI"), newer.get());
}

}  // namespace
