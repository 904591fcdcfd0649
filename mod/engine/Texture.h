#pragma once

#include <cstdint>

#include "mod/engine/Geometry.h"
#include "mod/engine/GlContext.h"
#include "mod/engine/Object.h"

namespace engine {

/// The value is the number of bytes a pixel takes. Shaders read an Alpha8 texture as `.a`.
enum class PixelFormat { Alpha8 = 1, Rgb888 = 3, Rgba8888 = 4 };

enum class Mipmaps { No, Yes };

/// An image on the GPU, sampled bilinearly and clamped at its edges. It keeps no copy of its pixels: after a lost
/// context it is not valid, and whatever uses it is not drawn, until it is uploaded again.
class Texture : public Object {
public:
    ~Texture() override;

    /// False when only the texture's maker could fill it again after a lost context.
    bool feIsRecreatable = true;

    /// Gives the texture its size and pixels: tightly packed rows, the top one first, or null to leave them unset.
    /// False when the size is refused or there is no context. Asking for mipmaps here is much cheaper than a later
    /// generateMipmaps(), for which the driver has to move the texture.
    bool upload(PixelFormat format, int width, int height, const void* pixels, bool premultiplied,
                Mipmaps mipmaps = Mipmaps::No);
    /// Replaces a rectangle with tightly packed `pixels`. False when it does not lie inside a valid texture.
    bool update(int x, int y, int width, int height, const void* pixels);
    /// Keeps the texture smooth when it is drawn at less than half its size. To be called again after an update.
    void generateMipmaps();

    /// Makes reads answer the nearest pixel, unfiltered, until the next upload: cheaper where a shader wants no more.
    void disableFiltering();

    bool isValid() const { return GlContext::isCurrent(_generation); }
    int pixelWidth() const { return _width; }
    int pixelHeight() const { return _height; }
    PixelFormat format() const { return _format; }
    bool isPremultiplied() const { return _premultiplied; }

    /// Artwork drawn at a fixed number of pixels per point keeps its size in points on every screen.
    /// Without a density (0), one texture pixel is one screen pixel.
    void setDensity(float pixelsPerPoint) { _density = pixelsPerPoint; }
    /// The density, or the content scale factor when none is set.
    float pixelsPerPoint() const;
    Size sizeInPoints() const;

    unsigned glName() const { return isValid() ? _name : 0; }

private:
    unsigned _name = 0;
    GlContext::Generation _generation = 0;
    PixelFormat _format = PixelFormat::Rgba8888;
    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    float _density = 0;
};

}  // namespace engine
