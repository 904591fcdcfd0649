/*
 * Keeps the progress, mask and fill images in memory and copies what changes to their textures.
 * After create(), a brush segment runs openWindow(), then paint() for its pixels, then
 * uploadWindow(), which sends that window alone and notes the tiles that got fresh paint.
 * dumpFill() later fades those tiles and forgets the ones whose alpha has run out, so its cost
 * follows the fresh paint and not the map. paintRestOf() and select() may change pixels anywhere
 * and upload a whole image. The window upload and the fade share _scratchFill.
 */
#include "App/game/GameCanvas.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "App/services/AppUtils.h"
#include "mod/FEPlayer/FColor.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr int kFillChannels = 4;

constexpr char kStepSource[] = "void GameScene::_step(const vec2_t<int> &, const vec2_t<int> &, bool)";
enum StepCode { NoProgressTexture = 300, NoProgressScratch = 301, NoFillTexture = 302, NoFillScratch = 303 };

bool uploadWhole(engine::Texture& texture, const FImage& image) {
    return texture.update(0, 0, image.width, image.height, image.pixels.items);
}

/// `copy` keeps its block from call to call. False when it could not grow.
bool copyArea(const FImage& image, const GameCanvas::Area& area, FImage& copy) {
    if (!copy.alloc(area.w, area.h, image.channels)) return false;
    for (int y = 0; y < area.h; ++y) std::memcpy(copy.pixelAt(0, y), image.pixelAt(area.x, area.y + y), copy.stride());
    return true;
}

}  // namespace

GameLoadFault GameCanvas::create(const FImage& plane, std::span<const uint32_t> palette, FImage progress) {
    _plane = &plane;
    // width() and height() read _progress, so it has to be in place before the mask and the fill
    // are allocated from them.
    _progress = std::move(progress);
    _progressTexture = FTarvo::createTexture(_progress, false);
    if (!_progressTexture) return GameLoadFault::ProgressTexture;

    if (!_selected.alloc(width(), height(), 1)) return GameLoadFault::SelectedMask;
    // An empty mask agrees with the initial _selectedColor of -1, which no index of the plane can
    // equal.
    _selected.pixels.fill0();
    _selectedTexture = FTarvo::createTexture(_selected, false);
    if (!_selectedTexture) return GameLoadFault::SelectedTexture;

    if (!_createFill(palette)) return GameLoadFault::FillImage;
    _fillTexture = FTarvo::createTexture(_fill, false);
    if (!_fillTexture) return GameLoadFault::FillTexture;

    // The shader reads these two at the middles of their pixels only.
    _selectedTexture->disableFiltering();
    _fillTexture->disableFiltering();
    return GameLoadFault::None;
}

bool GameCanvas::_createFill(std::span<const uint32_t> palette) {
    if (!_fill.alloc(width(), height(), kFillChannels)) return false;
    uint8_t* out = _fill.pixels.items;
    for (const uint8_t index : _plane->pixels) {
        FColor_t color = palette[index];
        color.a = 0;
        std::memcpy(out, &color, kFillChannels);
        out += kFillChannels;
    }
    return true;
}

void GameCanvas::openWindow(const Area& area) {
    _window = area;
    _isWindowChanged = false;
    // The size of _scratchProgress is also the bound that windowContains() tests, so this
    // allocation sets where the brush may paint.
    if (!_scratchProgress.alloc(area.w, area.h, 1)) AppUtils::internalError(kStepSource, NoProgressScratch);
    if (!_scratchFill.alloc(area.w, area.h, kFillChannels)) {
        AppUtils::internalError(kStepSource, NoFillScratch);
        // A window without pixels takes no paint.
        _scratchProgress.clear();
    }
}

void GameCanvas::uploadWindow() {
    if (!_isWindowChanged) return;
    const auto upload = [this](engine::Texture* texture, const FImage& image, FImage& scratch, StepCode missing) {
        if (!texture) return AppUtils::internalError(kStepSource, missing);
        copyArea(image, _window, scratch);
        texture->update(_window.x, _window.y, _window.w, _window.h, scratch.pixels.items);
    };
    upload(_progressTexture, _progress, _scratchProgress, NoProgressTexture);
    upload(_fillTexture, _fill, _scratchFill, NoFillTexture);
    _markFresh(_window);
}

// Lists the tiles that the area touches. With x = 60 and w = 10 these are the tile columns 0 and
// 1, since 1 * 64 is below 70 and 2 * 64 is not.
void GameCanvas::_markFresh(const Area& area) {
    for (int x = area.x / kTileSide; x * kTileSide < area.x + area.w; ++x) {
        for (int y = area.y / kTileSide; y * kTileSide < area.y + area.h; ++y) {
            const Pixel tile{x, y};
            // Inserting at the lower bound keeps the list sorted and free of duplicates; a tile
            // listed twice would be faded twice in one call.
            const auto place = std::ranges::lower_bound(_freshTiles, tile);
            if (place == _freshTiles.end() || *place != tile) _freshTiles.insert(place, tile);
        }
    }
}

void GameCanvas::dumpFill(int shown) {
    if (shown > 0) std::erase_if(_freshTiles, [&](Pixel tile) { return !_dumpTile(tile, shown); });
}

/// Answers whether the tile has any alpha left.
bool GameCanvas::_dumpTile(Pixel tile, int shown) {
    const Pixel origin = tile * kTileSide;
    const Area area{origin.x, origin.y, std::min(kTileSide, width() - origin.x),
                    std::min(kTileSide, height() - origin.y)};
    // Taken before the subtraction: a tile whose largest alpha is 50 still uploads its zeros when
    // `shown` is 50, and then leaves the list because 50 > 50 is false.
    int largest = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t* alpha = _fill.pixelAt(area.x, y) + kAlpha;
        for (ptrdiff_t x = 0; x < area.w; ++x) {
            const int before = alpha[x * kFillChannels];
            largest = std::max(largest, before);
            alpha[x * kFillChannels] = static_cast<uint8_t>(std::max(before - shown, 0));
        }
    }
    if (largest > 0 && copyArea(_fill, area, _scratchFill)) {
        _fillTexture->update(area.x, area.y, area.w, area.h, _scratchFill.pixels.items);
    }
    return largest > shown;
}

std::vector<GameCanvas::Pixel> GameCanvas::paintRestOf(int color) {
    std::vector<Pixel> rest;
    for (int y = 0; y < height(); ++y) {
        const uint8_t* colors = _plane->pixelAt(0, y);
        uint8_t* progress = _progress.pixelAt(0, y);
        for (int x = 0, end = width(); x < end; ++x) {
            if (colors[x] != color || progress[x] == kPainted) continue;
            // The fill's alpha stays as it is, which is why these pixels appear without the
            // animation.
            progress[x] = kPainted;
            rest.push_back({x, y});
        }
    }
    uploadWhole(*_progressTexture, _progress);
    // Far cheaper than walking the map by columns.
    std::ranges::sort(rest);
    return rest;
}

void GameCanvas::select(int color) {
    if (std::exchange(_selectedColor, color) == color) return;
    // A colour outside 0 to 255, such as -1, matches no index and leaves the mask empty.
    std::ranges::transform(_plane->pixels, _selected.pixels.begin(),
                           [color](uint8_t index) -> uint8_t { return index == color ? 0xff : 0; });
    uploadWhole(*_selectedTexture, _selected);
}

// Scans the whole map and compares squared distances, which needs no root. The strict comparison
// keeps the earlier of equals: from (0, 0), both (5, 0) and (3, 4) give 25, and row 0 comes first.
// Empty when no pixel qualifies.
std::optional<GameCanvas::Pixel> GameCanvas::nearestUnpainted(engine::Vec2 point, std::optional<int> color) const {
    std::optional<Pixel> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (*_progress.pixelAt(x, y) == kPainted || (color && colorAt({x, y}) != *color)) continue;
            const engine::Vec2 way = engine::Vec2(x, y) - point;
            const double distance = double{way.x * way.x} + double{way.y * way.y};
            if (distance < least) {
                least = distance;
                nearest = {x, y};
            }
        }
    }
    return nearest;
}
