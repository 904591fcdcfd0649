/*
 * Measures how long painting takes in the game and divides it by the time of a plain reference
 * task, so that the figures depend less on the machine. measureSegment compares single steps of a
 * held brush with Cairo lines, and a large map with a small one. measureStroke times whole touches
 * against raw file writes. Both paint along zigzags that keep clear of each other, since a step
 * over old paint would have less to do, and both check afterwards that enough pixels were painted.
 */
#include <GLES2/gl2.h>
#include <cairo.h>

#include <vector>

#include "bench/Rows.h"
#include "bench/Samples.h"
#include "bench/Stage.h"
#include "mod/core/FFile.h"

namespace {

using Pixel = GameCanvas::Pixel;
using Path = std::vector<Pixel>;
using enum Samples::Unit;

constexpr Pixel kStep{40, 25};
constexpr int kBrushWidth = 17;
/// A step that paints fewer pixels than this has met paint or another colour, and was too easy.
constexpr int kMinPixelsOfStep = 700;

constexpr int kStepsInZigzag = 12;
// Measured across the slanted lines, 22 pixels of height are about 18.7, just more than the brush
// width of 17.
constexpr int kZigzagSpacing = 22;
constexpr int kZigzags = 16;
constexpr int kMargin = 12;

/// A path through the sky of a meadow which touches none of the others. On a larger map they lie further apart.
Path zigzag(int number, int mapSide) {
    // Only the start grows with the map, not the steps. Zigzag 2 starts at (12, 56) on the usual
    // map and at (48, 224) on one four times as wide; either way it is 480 pixels long.
    const Pixel start = Pixel{kMargin, kMargin + number * kZigzagSpacing} * (mapSide / Picture::kUsualMap);
    Path path;
    for (int i = 0; i <= kStepsInZigzag; ++i) path.push_back(start + Pixel{i * kStep.x, i % 2 * kStep.y});
    return path;
}

/// The seconds that the screen takes for each step of a path, told of it as its zoom controller would.
double timeSteps(GamePlayer& player, const Path& path) {
    GameScene& game = player.game();
    std::vector<engine::Vec2> points;
    // Converted before the clock starts, so the timing holds the game's work alone.
    for (const Pixel pixel : path) points.push_back(game.camera().content().toNodeSpace(player.pointOf(pixel)));
    // A reference, so that painted can be read again after the strokes.
    const GameScene::ColorItem& sky = player.item(game.activeColor());
    const auto paintedBefore = sky.painted;

    game.zoomNodeOnHoldBegan(nullptr, points.front());
    const double seconds = secondsOf([&] {
        for (size_t i = 1; i < points.size(); ++i) game.zoomNodeOnHoldMoved(nullptr, points[i]);
        // Waits for the GPU; without it the clock would stop when the commands are merely queued.
        glFinish();
    });
    game.zoomNodeOnHoldEnd(nullptr);
    // Dividing by kPainted turns the sum into whole pixels: twelve steps must bring at least 8400.
    require((sky.painted - paintedBefore) / GameCanvas::kPainted >= kMinPixelsOfStep * kStepsInZigzag, "fresh paint");
    return seconds / kStepsInZigzag;
}

/// Strokes round-capped lines onto one A8 image, through another.
class CairoBrush {
public:
    CairoBrush() {
        cairo_surface_t* mask = _createImage();
        cairo_t* filler = cairo_create(mask);
        // The default source is opaque black, so the mask lets everything through, yet Cairo still
        // has to read it for each line.
        cairo_paint(filler);
        cairo_destroy(filler);

        cairo_surface_t* target = _createImage();
        _cairo = cairo_create(target);
        cairo_set_source_surface(_cairo, mask, 0, 0);
        cairo_set_line_width(_cairo, kBrushWidth);
        cairo_set_line_cap(_cairo, CAIRO_LINE_CAP_ROUND);
        // The game's brush has hard edges too.
        cairo_set_antialias(_cairo, CAIRO_ANTIALIAS_NONE);
        // The context holds its own references to both surfaces, so they live until the destructor
        // destroys it.
        cairo_surface_destroy(mask);
        cairo_surface_destroy(target);
    }
    ~CairoBrush() { cairo_destroy(_cairo); }

    double timeSteps(const Path& path) {
        const double seconds = secondsOf([&] {
            for (size_t i = 1; i < path.size(); ++i) {
                cairo_move_to(_cairo, path[i - 1].x, path[i - 1].y);
                cairo_line_to(_cairo, path[i].x, path[i].y);
                // Stroking also clears the path, so each step is a line of its own with two round
                // caps. Cairo draws in memory, and nothing like glFinish is needed.
                cairo_stroke(_cairo);
            }
        });
        return seconds / kStepsInZigzag;
    }

private:
    static cairo_surface_t* _createImage() {
        return cairo_image_surface_create(CAIRO_FORMAT_A8, Picture::kUsualMap, Picture::kUsualMap);
    }

    cairo_t* _cairo;
};

}  // namespace

void measureSegment(Stage& stage, Figures& figures) {
    constexpr int kRounds = 3;
    Samples small("rubbing step, 512 map", Microseconds);
    Samples large("rubbing step, 2048 map", Microseconds);
    Samples reference("Cairo's line through a mask", Microseconds);
    const Installed smallPicture = stage.install(Picture::meadow(Picture::kUsualMap));
    const Installed largePicture = stage.install(Picture::meadow(Picture::kSide));
    CairoBrush cairo;

    // The rounds repeat the same zigzags, so a picture must be unpainted each time it is opened,
    // or the check in timeSteps fails.
    for (int round = 0; round < kRounds; ++round) {
        GamePlayer onSmall = stage.open(smallPicture);
        for (int number = 0; number < kZigzags; ++number) {
            small.add(timeSteps(onSmall, zigzag(number, Picture::kUsualMap)));
            // Taken in turn with the game's samples, so that a change in the machine's speed
            // touches both alike.
            reference.add(cairo.timeSteps(zigzag(number, Picture::kUsualMap)));
        }
        onSmall.leave();

        GamePlayer onLarge = stage.open(largePicture);
        for (int number = 0; number < kZigzags; ++number) large.add(timeSteps(onLarge, zigzag(number, Picture::kSide)));
        onLarge.leave();
    }
    const double usual = small.report();
    figures.segment = usual / reference.report();
    figures.segmentGrowth = large.report() / usual;
}

void measureStroke(Stage& stage, Figures& figures) {
    /// Fresh paint has then settled by half, so the next stroke has some of it to dump.
    constexpr float kPauseBetweenStrokes = 0.25f;
    Samples strokes("stroke with both saves, 2048 map", Milliseconds);
    Samples reference("two raw slots", Milliseconds);
    Harness& app = stage.app();
    GamePlayer player = stage.open(stage.install(Picture::meadow(Picture::kSide)));
    // One byte for each pixel of the map: 4 MiB at 2048 x 2048, written twice for each reference
    // sample.
    const std::vector<uint8_t> slot(size_t{Picture::kSide} * Picture::kSide, GameCanvas::kPainted);
    FFile file;
    require(file.openrw(app.documentsFolder() + "raw-slots"), "a file to write");

    for (int number = 0; number < 2 * kZigzags; ++number) {
        // Each zigzag gives two strokes, one from its first point and one from its last. Number 5
        // takes point 12 of zigzag 2, which is (528, 224).
        const Pixel from = zigzag(number / 2, Picture::kSide)[number % 2 * kStepsInZigzag];
        strokes.add(secondsOf([&] {
            app.touchDown(player.pointOf(from));
            app.touchMove(player.pointOf(from + kStep));
            app.touchUp(player.pointOf(from + kStep));
            glFinish();
        }));
        reference.add(secondsOf([&] {
            for (const int offset : {0, 1}) file.writeAt(offset * std::ssize(slot), slot.data(), std::ssize(slot));
        }));
        app.step(2, kPauseBetweenStrokes / 2);
        // Finishes the drawing of the pause here, outside the clock, so that the next stroke is
        // not charged for it.
        glFinish();
    }
    // 32 strokes of one step each must bring at least 22400 pixels.
    require(player.paintedPixels() >= 2 * kZigzags * kMinPixelsOfStep, "every stroke to paint");
    player.leave();
    const double stroke = strokes.report();
    figures.stroke = stroke / reference.report();
}
