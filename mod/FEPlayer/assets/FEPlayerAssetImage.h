#pragma once

#include "mod/FEPlayer/assets/FEPlayerAsset.h"
#include "mod/engine/Texture.h"

class FImage;

/// What textures and atlases share: an image file that becomes an engine texture.
///
/// Artwork states in its meta how many pixels it has per point ("density"). On a coarser screen it is averaged down as
/// it loads: the GPU would skip pixels and leave its curves ragged.
class FEPlayerAssetImage : public FEPlayerAsset {
public:
    using FEPlayerAsset::FEPlayerAsset;

    void playerAssetUnload() override;

    /// Null until it is loaded, and when that failed.
    virtual engine::Texture* getTexture() const { return _texture; }
    /// Pixels of the texture per pixel of the file.
    virtual double getPixelScale() const { return _pixelScale; }

protected:
    /// False, after an assertion, when the file is neither PNG nor JPEG.
    bool decode(FImage& image) const;
    /// False, after an assertion, when the image makes no texture.
    bool upload(FImage& image, bool premultiplied);

private:
    FObjectWrapper<engine::Texture> _texture;
    double _pixelScale = 1;
};
