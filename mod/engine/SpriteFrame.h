#pragma once

#include <string>

#include "mod/engine/Texture.h"

namespace engine {

/// A picture that lies somewhere on a texture, perhaps with its transparent margins trimmed off.
class SpriteFrame : public Object {
public:
    /// All in texture pixels.
    struct Placement {
        /// Its top left on the texture, and its size as it is shown: a rotated one covers height x width.
        Rect rect{};
        /// Stored turned a quarter clockwise.
        bool rotated = false;
        /// From the middle of the untrimmed picture to the middle of `rect`, y upwards.
        Vec2 offset{0, 0};
        Size untrimmedSize{};
    };

    /// A frame with no texture and no size.
    SpriteFrame() = default;
    /// The texture may be null.
    SpriteFrame(Texture* texture, const Placement& placement) : _texture(texture), _placement(placement) {}
    /// The whole texture.
    explicit SpriteFrame(Texture* texture);

    /// The texture asset that made the frame; empty for others.
    std::string feAssetGUID;

    Texture* texture() const { return _texture.get(); }
    const Placement& placement() const { return _placement; }
    bool isRotated() const { return _placement.rotated; }

    /// The placement in points; Texture::pixelsPerPoint() is the measure.
    Rect rect() const;
    Vec2 offset() const;
    Size untrimmedSize() const;

    /// The texture coordinate of a point of the trimmed picture, given as fractions from its bottom left.
    Vec2 texCoordAt(Vec2 fraction) const;

private:
    float _pixelsPerPoint() const;

    FObjectWrapper<Texture> _texture;
    Placement _placement;
};

}  // namespace engine
