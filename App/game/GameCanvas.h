#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "App/game/GameLoadFault.h"
#include "mod/core/FImage.h"
#include "mod/core/FObjectWrapper.h"
#include "mod/engine/Texture.h"

/// The images that lie over the picture, each with the texture that shows it. All have the size of the colour-index
/// plane, the "map", and their row 0 is the picture's top:
///
///     progress   how much of each pixel is painted, 0 to 255
///     selected   255 where a pixel has the highlighted colour
///     fill       each pixel's palette colour; its alpha is how much of the fresh-paint animation is still to come
///
/// Painting costs what the stroke covers, however large the map is. Main thread only.
class GameCanvas {
public:
    using Pixel = vec2_t<int>;
    /// Origin and size, in map pixels.
    using Area = vec4_t<int>;

    static constexpr uint8_t kPainted = 255;

    /// Makes the images and their textures. `plane` must outlive the canvas and hold only indices of `palette`;
    /// `progress` has its size.
    GameLoadFault create(const FImage& plane, std::span<const uint32_t> palette, FImage progress);

    int width() const { return _progress.width; }
    int height() const { return _progress.height; }
    bool contains(Pixel pixel) const { return _isInside(pixel, _progress); }
    /// `pixel` must lie in the map.
    int colorAt(Pixel pixel) const { return *_plane->pixelAt(pixel.x, pixel.y); }
    const FImage& progress() const { return _progress; }

    engine::Texture* progressTexture() const { return _progressTexture; }
    engine::Texture* selectedTexture() const { return _selectedTexture; }
    engine::Texture* fillTexture() const { return _fillTexture; }

    // A brush segment works in a window: a part of the images, which alone is uploaded.

    /// `area` must lie in the map.
    void openWindow(const Area& area);
    /// `pixel` is counted from the window's origin.
    bool windowContains(Pixel pixel) const { return _isInside(pixel, _scratchProgress); }
    /// Paints a pixel of the map that lies in the window fully, and answers by how much its progress grew.
    int paint(Pixel pixel);
    /// Shows what was painted since openWindow().
    void uploadWindow();

    /// Paints what is left of a colour, without the animation, and answers those pixels column by column.
    std::vector<Pixel> paintRestOf(int color);

    /// Makes the mask show this colour; free when it does already.
    void select(int color);

    /// Takes `shown` off every alpha of the fill image, down to 0.
    void dumpFill(int shown);

    /// The unpainted pixel nearest to `point`, of one colour or of any; among equals, the first in reading order.
    std::optional<Pixel> nearestUnpainted(engine::Vec2 point, std::optional<int> color) const;

private:
    static constexpr int kAlpha = 3;
    static constexpr int kTileSide = 64;

    static bool _isInside(Pixel pixel, const FImage& image) {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < image.width && pixel.y < image.height;
    }

    bool _createFill(std::span<const uint32_t> palette);
    void _markFresh(const Area& area);
    bool _dumpTile(Pixel tile, int shown);

    const FImage* _plane = nullptr;
    FObjectWrapper<engine::Texture> _progressTexture;
    FObjectWrapper<engine::Texture> _selectedTexture;
    FObjectWrapper<engine::Texture> _fillTexture;
    FImage _progress;
    FImage _scratchProgress;
    FImage _scratchFill;
    FImage _selected;
    FImage _fill;

    Area _window;
    bool _isWindowChanged = false;
    int _selectedColor = -1;
    /// The squares of kTileSide pixels in which the fill image may have any alpha, sorted.
    std::vector<Pixel> _freshTiles;
};

inline int GameCanvas::paint(Pixel pixel) {
    uint8_t& progress = *_progress.pixelAt(pixel.x, pixel.y);
    uint8_t& freshness = _fill.pixelAt(pixel.x, pixel.y)[kAlpha];
    const int growth = kPainted - progress;
    if (growth == 0) return 0;

    progress = freshness = kPainted;
    _isWindowChanged = true;
    return growth;
}
