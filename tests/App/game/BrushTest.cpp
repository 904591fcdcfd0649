/*
 * Checks the brush against a brute-force model: a line walker gives the centres, and a disc
 * stamped on each gives the pixels a stroke should cover. The model is compared with the bold line
 * itself, then with strokes made through the running game, where the map's edges and the active
 * colour cut it down. The model takes its centres from DrawStrongLine, so a test of its own pins
 * the exact steps of that walk.
 */
#include <random>
#include <set>

#include "App/game/DrawBoldStrongLine.h"
#include "tests/App/game/BandsPicture.h"

namespace {

using Pixel = vec2_t<int>;

std::vector<Pixel> lineBetween(Pixel from, Pixel to) {
    struct Line : DrawStrongLine {
        std::vector<Pixel> pixels;
        void onPutPixel(const Pixel& pixel) override { pixels.push_back(pixel); }
    } line;
    line.drawLine(from, to);
    return line.pixels;
}

std::set<Pixel> unionOfDiscs(Pixel from, Pixel to, int radius) {
    std::set<Pixel> covered;
    for (const Pixel centre : lineBetween(from, to)) {
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                // The added half rounds the disc off: with radius 8, offset (8, 2) is 8.25 away
                // and in, (8, 3) is 8.54 away and out. Radius 0 leaves just the centre.
                if (std::hypot(x, y) <= radius + 0.5) covered.insert(centre + Pixel{x, y});
            }
        }
    }
    return covered;
}

struct RecordingBrush : DrawBoldStrongLine {
    std::vector<Pixel> pixels;
    void onPutPixelBold(const Pixel& pixel) override { pixels.push_back(pixel); }
};

TEST(Brush, WalksASegmentFromItsStart) {
    EXPECT_EQ(lineBetween({0, 0}, {3, 1}), (std::vector<Pixel>{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(lineBetween({0, 0}, {-1, -3}), (std::vector<Pixel>{{0, 0}, {0, -1}, {-1, -2}, {-1, -3}}));
    EXPECT_EQ(lineBetween({5, 5}, {5, 5}), (std::vector<Pixel>{{5, 5}}));
}

TEST(Brush, ReportsTheUnionOfItsDiscsByTheirLeadingEdges) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-20, 20);
    RecordingBrush brush;
    for (int round = 0; round < 90; ++round) {
        const int radius = std::array{0, 8, 12}[round % 3];
        const Pixel from{coordinate(random), coordinate(random)};
        // The first three rounds, one per radius, draw a single point.
        const Pixel to = round < 3 ? from : Pixel{coordinate(random), coordinate(random)};
        brush.pixels.clear();
        brush.initializeRadius(radius);
        brush.drawLine(from, to);

        const std::set<Pixel> expected = unionOfDiscs(from, to, radius);
        // The set hides pixels reported twice, so their number is bounded below: with radius 8 a
        // step may add a row and a column of 17 that share a corner, 33 in all.
        ASSERT_EQ(std::set<Pixel>(brush.pixels.begin(), brush.pixels.end()), expected) << round;
        // After the first disc, a step brings at most one row and one column of the disc's square.
        const size_t steps = lineBetween(from, to).size() - 1;
        ASSERT_LE(brush.pixels.size(), unionOfDiscs(from, from, radius).size() + steps * (4 * radius + 1)) << round;
    }
}

TEST(Brush, PaintsOnlyTheActiveColourAndOnlyInsideTheMap) {
    Harness app(kSmallPhone);
    GamePlayer player = Bands::install(app);
    std::vector<uint8_t> expected(Bands::kWidth * Bands::kHeight);
    const auto expectPaint = [&](Pixel from, Pixel to, int radius) {
        for (const Pixel pixel : unionOfDiscs(from, to, radius)) {
            if (player.game().canvas().contains(pixel) && Bands::colorAt(pixel.x) == player.game().activeColor()) {
                expected[pixel.y * Bands::kWidth + pixel.x] = 255;
            }
        }
        EXPECT_TRUE(std::ranges::equal(player.game().canvas().progress().pixels, expected));
    };
    // Left of the map and above it, a point is rounded towards the map.
    const auto landed = [](Pixel pixel) { return Pixel{pixel.x + (pixel.x < 0), pixel.y + (pixel.y < 0)}; };

    app.tap(player.pointOf({1, 78}));
    expectPaint({1, 78}, {1, 78}, 12);
    // Radius 12 around row -3 would reach row 9, yet a tap outside the map paints nothing.
    app.tap(player.pointOf({30, -3}));
    EXPECT_TRUE(std::ranges::equal(player.game().canvas().progress().pixels, expected)) << "a tap beside the picture";

    std::mt19937 random(3);
    std::uniform_int_distribution<int> across(-7, Bands::kWidth + 6), down(-20, Bands::kHeight + 20);
    // The model does not know that completing a colour fills in its rest, so these strokes must
    // leave each colour short of that.
    for (int round = 0; round < 15; ++round) {
        player.chooseColor(round % 3);
        const Pixel from{across(random), down(random)}, to{across(random), down(random)};
        player.rub({from, to});
        expectPaint(landed(from), landed(to), 8);
    }

    uint64_t counted = 0;
    // painted sums up pixel values, not pixels, hence the factor of 255.
    for (const auto* item : player.game().colorItems()) counted += item->painted;
    EXPECT_EQ(counted, 255u * player.paintedPixels());
}

}  // namespace
