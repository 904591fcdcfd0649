/*
 * Converts a frame's placement from texture pixels to points and to texture coordinates.
 * texCoordAt stays in pixels throughout, so the density does not affect it.
 */
#include "mod/engine/SpriteFrame.h"

#include "mod/engine/Director.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture) : _texture(texture) {
    if (!texture) return;
    _placement.untrimmedSize = {static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())};
    _placement.rect = {0, 0, _placement.untrimmedSize.width, _placement.untrimmedSize.height};
}

Rect SpriteFrame::rect() const {
    const float scale = _pixelsPerPoint();
    const Rect& pixels = _placement.rect;
    return {pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale};
}

Vec2 SpriteFrame::offset() const {
    return _placement.offset / _pixelsPerPoint();
}

Size SpriteFrame::untrimmedSize() const {
    const float scale = _pixelsPerPoint();
    return {_placement.untrimmedSize.width / scale, _placement.untrimmedSize.height / scale};
}

Vec2 SpriteFrame::texCoordAt(Vec2 fraction) const {
    if (!_texture || _texture->pixelWidth() == 0) return {0, 0};
    const Rect& rect = _placement.rect;
    // Fractions count from the bottom, texture rows from the top. With `rect` (10, 20, 30, 40),
    // fraction (0, 0) is pixel (10, 60) when upright. Rotated, it is (10, 20), and (1, 0) is (10,
    // 50): the picture's x runs down the texture.
    const Vec2 inside = _placement.rotated ? Vec2(fraction.y * rect.height, fraction.x * rect.width)
                                           : Vec2(fraction.x * rect.width, (1 - fraction.y) * rect.height);
    return (Vec2(rect.x, rect.y) + inside) / Vec2(_texture->pixelWidth(), _texture->pixelHeight());
}

float SpriteFrame::_pixelsPerPoint() const {
    return _texture ? _texture->pixelsPerPoint() : Director::shared().contentScaleFactor();
}

}  // namespace engine
