/*
 * These tests check image operations on tiny pictures, mostly written as text and compared as text
 * after the call. They cover size limits, cropping, copying, rotation, trimming, drawing and
 * resizing. Many cases reach past an edge, because the operations are expected to clip and not to
 * fail. The resizer tests compare exact bytes, so a change in rounding or in the filter shows up
 * at once.
 */
#include <numbers>

#include "mod/core/FImageResizer.h"
#include "tests/mod/core/CoreTesting.h"

namespace {

/// A one-channel image drawn as text, with "/" between rows and "." for 0.
FImage picture(const std::string& drawing) {
    Bytes values;
    for (const char mark : drawing) {
        if (mark != '/') values.push_back(mark == '.' ? 0 : mark);
    }
    // The width is the number of values divided by the rows, so rows must be equally long:
    // "abc/def" has 6 values in 2 rows, which gives 3.
    const int height = std::ranges::count(drawing, '/') + 1;
    return imageOf(values.size() / height, height, 1, values);
}

std::string drawingOf(const FImage& image) {
    std::string drawing;
    for (long long i = 0; i < image.pixels.count; ++i) {
        // A slash goes before each row except the first, which makes this the inverse of picture.
        if (i > 0 && i % image.stride() == 0) drawing += '/';
        drawing += image.pixels[i] ? image.pixels[i] : '.';
    }
    return drawing;
}

// Checks success, the new size and the unchanged channel count on the way, so callers need to
// compare only the bytes.
Bytes resized(const FImage& image, int width, int height) {
    FImage out;
    EXPECT_TRUE(FImageResizer<unsigned char>::resize(image, width, height, out));
    EXPECT_EQ(vec3_t(out.width, out.height, out.channels), vec3_t(width, height, image.channels));
    return itemsOf(out.pixels);
}

TEST(FImage, RefusesImpossibleSizes) {
    // Each size defeats a simpler check: two negatives have a positive product, 65536 squared
    // wraps to 0 in 32 bits, 30000 x 30000 fits in an int until it is multiplied by 4, and the
    // last product overflows even 64 bits.
    const vec3_t<int> sizes[] = {
        {-1, 1, 1}, {-2, -2, 1}, {65536, 65536, 1}, {30000, 30000, 4}, {INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& [width, height, channels] : sizes) {
        FImage image = picture("ab");
        EXPECT_FALSE(image.alloc(width, height, channels));
        // A refused size also drops the picture the image held before.
        EXPECT_TRUE(image.isEmpty() && image.width == 0 && image.height == 0 && image.channels == 0);
    }
}

TEST(FImage, Crops) {
    FImage image = picture("abcde/fghij");
    image.crop(-5, -5, 100, 100);
    EXPECT_EQ(drawingOf(image), "abcde/fghij");
    // The square's side is the shorter one, 2, and it starts at column (5 - 2) / 2, rounded down
    // to 1.
    image.cropToSquare();
    EXPECT_EQ(drawingOf(image), "bc/gh");
    // Column 2 is already past the last one, so nothing is left.
    image.crop(2, 0, 9, 9);
    EXPECT_TRUE(image.isEmpty());

    image = imageOf(1, 3, 2, {1, 2, 3, 4, 5, 6});
    // The same along the height with two channels: of the pixels (1, 2), (3, 4) and (5, 6), the
    // middle one remains.
    image.cropToSquare();
    EXPECT_EQ(itemsOf(image.pixels), (Bytes{3, 4}));
}

TEST(FImage, CopiesRectanglesCutToFit) {
    FImage image = picture("abc/def/ghi");
    FImage part;
    // Column 3 is just outside, and a rectangle with nothing in it is a failure.
    EXPECT_FALSE(image.getSubImage(part, {3, 0, 1, 1}));
    // The top moves from -4 to 0 and the right edge to the image's own, which leaves columns 1 and
    // 2 of rows 0 and 1.
    ASSERT_TRUE(image.getSubImage(part, {1, -4, 9, 2}));
    EXPECT_EQ(drawingOf(part), "bc/ef");

    // Only the "b" fits in the corner. The next call then fills the left of the lower two rows.
    image.drawSubImage(part, 2, 2);
    image.drawSubImage(part, 0, 1);
    // A different channel count draws nothing, so "abc" stays.
    image.drawSubImage(imageOf(1, 1, 2, {1, 2}), 0, 0);
    EXPECT_EQ(drawingOf(image), "abc/bcf/efb");
}

TEST(FImage, Rotates) {
    FImage image = picture("abc/def");
    FImage out;
    // The image can't be its own destination.
    EXPECT_FALSE(image.rotateLeft(image));
    ASSERT_TRUE(image.rotateLeft(out));
    EXPECT_EQ(drawingOf(out), "cf/be/ad");
    ASSERT_TRUE(image.rotateRight(out));
    EXPECT_EQ(drawingOf(out), "da/eb/fc");

    // rotate keeps the size of the destination. A quarter turn about "e" gives the same order as
    // rotateLeft, and the column that no source pixel reaches becomes 0, not the old "x".
    out = picture("xxx/xxx/xxx");
    image.rotate(out, std::numbers::pi_v<float> / 2, {1, 1});
    EXPECT_EQ(drawingOf(out), "cf./be./ad.");
}

TEST(FImage, MeasuresItsTransparentBorder) {
    // The borders are left, top, right and bottom. In the first picture the marks span columns 1
    // to 2 of 5 and rows 1 to 2 of 6, hence 1, 1, 2 and 3. A picture with no marks counts wholly
    // as left and top.
    const std::pair<const char*, vec4_t<int>> cases[] = {
        {"...../..x../.x.../...../...../.....", {1, 1, 2, 3}}, {"x./.x", {0, 0, 0, 0}}, {".../...", {3, 2, 0, 0}}};
    for (const auto& [drawing, expected] : cases) {
        FImage image = picture(drawing);
        ASSERT_TRUE(image.convert1to4(0xffffffff));
        vec4_t<int> trim;
        image.calcTrimmed(trim);
        EXPECT_EQ(trim, expected) << drawing;
    }
}

TEST(FImage, OneChannelBecomesAlpha) {
    FImage image = imageOf(2, 1, 1, {0, 200});
    // The colour's low byte comes first, so 0xff030201 gives 1, 2, 3, and the old values 0 and 200
    // become the alpha.
    EXPECT_TRUE(image.convert1to4(0xff030201));
    // The image has four channels by now, so a second conversion is refused.
    EXPECT_FALSE(image.convert1to4(0));
    EXPECT_EQ(itemsOf(image.pixels), (Bytes{1, 2, 3, 0, 1, 2, 3, 200}));
}

TEST(FImage, DrawsFromEitherEnd) {
    // Both corners belong to the shape, and parts outside are cut off. The line from (0, 0) to (2,
    // 1) passes halfway between two rows at column 1, so it is the one that would differ if
    // rounding followed the drawing direction.
    const struct {
        decltype(&FImage::drawLine) draw;
        vec2_t<int> a, b;
        const char* expected;
    } cases[] = {
        {&FImage::drawLine, {1, 0}, {1, 2}, ".x../.x../.x../...."},
        {&FImage::drawLine, {-2, 1}, {9, 1}, "..../xxxx/..../...."},
        {&FImage::drawLine, {0, 0}, {2, 1}, "x.../.xx./..../...."},
        {&FImage::drawLine, {0, 3}, {3, 0}, "...x/..x./.x../x..."},
        {&FImage::drawLine, {1, 3}, {2, 0}, "..x./..x./.x../.x.."},
        {&FImage::drawRect, {3, 0}, {0, 2}, "xxxx/x..x/xxxx/...."},
        {&FImage::drawRectSolid, {1, 1}, {5, 2}, "..../.xxx/.xxx/...."},
    };
    const unsigned char ink = 'x';
    for (const auto& [draw, a, b, expected] : cases) {
        for (const bool isReversed : {false, true}) {
            FImage image = picture("..../..../..../....");
            (image.*draw)(isReversed ? b : a, isReversed ? a : b, &ink);
            EXPECT_EQ(drawingOf(image), expected);
        }
    }
}

TEST(FImageResizer, TreatsBothAxesAlike) {
    // Shrinking averages the covered stretch: for {10, 20, 90} to two, (10 + 20 / 2) / 1.5 is
    // 13.3, cut to 13. Growing keeps the ends and matches a cubic curve: halfway between 0 and 100
    // it gives 9 * 100 / 16 = 56, where a straight line would give 50. Overshoot beside the 0 to
    // 255 step is held within the range of a byte.
    const std::pair<Bytes, Bytes> cases[] = {
        {{1, 2, 3}, {1, 2, 3}},
        {{10, 20, 30, 40}, {15, 35}},
        {{10, 20, 90}, {13, 66}},
        {{10, 21}, {10, 15, 21}},
        {{7}, {7, 7, 7}},
        {{0, 0, 255, 255}, {0, 0, 0, 127, 255, 255, 255}},
        {{0, 100, 0}, {0, 56, 100, 56, 0}},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(resized(imageOf(source.size(), 1, 1, source), expected.size(), 1), expected);
        EXPECT_EQ(resized(imageOf(1, source.size(), 1, source), 1, expected.size()), expected);
    }
}

TEST(FImageResizer, KeepsChannelsApartWhileOneAxisGrowsAndTheOtherShrinks) {
    const FImage image = imageOf(2, 2, 2, {10, 100, 30, 200, 50, 0, 70, 20});
    // Averaging each row gives (20, 150) and (60, 10), and the new middle row lies between them at
    // (40, 80).
    EXPECT_EQ(resized(image, 1, 3), (Bytes{20, 150, 40, 80, 60, 10}));
    EXPECT_EQ(resized(image, 3, 1), (Bytes{30, 50, 40, 80, 50, 110}));
}

TEST(FImageResizer, KeepsEndsAndFlatColourAtEverySize) {
    for (int size = 3; size < 60; ++size) {
        const Bytes line = resized(imageOf(3, 1, 1, {10, 0, 255}), size, 1);
        EXPECT_TRUE(line.front() == 10 && line.back() == 255) << size;
        // The sizes run from below 11 to above 13, so both axes shrink, then one, then neither.
        // Weights that fell short of their full sum would turn 255 into 254 somewhere.
        EXPECT_EQ(resized(imageOf(13, 11, 1, Bytes(143, 255)), size, size), Bytes(size * size, 255)) << size;
    }
}

TEST(FImageResizer, AFailureLeavesTheDestinationAlone) {
    FImage out = picture("ab");
    EXPECT_FALSE(FImageResizer<>::resize(FImage(), 2, 2, out));
    // Source and destination are the same image here, so a failure must be found before the
    // destination is touched.
    EXPECT_FALSE(FImageResizer<>::resize(out, 0, 2, out));
    EXPECT_FALSE(FImageResizer<>::resize(out, 100000, 100000, out));
    EXPECT_EQ(drawingOf(out), "ab");
}

}  // namespace
