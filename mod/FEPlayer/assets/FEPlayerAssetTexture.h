#pragma once

#include "mod/FEPlayer/assets/FEPlayerAssetAtlas.h"
#include "mod/engine/SpriteFrame.h"

/// A picture for sprites: a region of an atlas (meta "atlasGUID"), or of a PNG or JPEG file of its own.
class FEPlayerAssetTexture : public FEPlayerAssetImage {
public:
    using Factory = FEPlayerAssetFactory<FEPlayerAssetTexture>;
    using FEPlayerAssetImage::FEPlayerAssetImage;

    /// Meta "place", in pixels of the file.
    struct AtlasPlace_t {
        /// The region in the image.
        int ax = 0, ay = 0, aw = 0, ah = 0;
        /// Where the region lies in the untrimmed picture, from its top left.
        int ox = 0, oy = 0;
        /// The size of the untrimmed picture.
        int rx = 0, ry = 0;
        /// Stored turned a quarter clockwise.
        bool isRotated = false;

        void read(const Json::Value& json);
        void write(Json::Value& json) const;
    };

    bool playerAssetLoad() override;
    void playerAssetUnload() override;

    /// A new autoreleased frame, which has no texture when the load failed. Fetch the asset with loading first.
    engine::SpriteFrame* getSpriteFrame();

    /// The whole atlas when the picture lies on one.
    engine::Texture* getTexture() const override;
    double getPixelScale() const override;

private:
    AtlasPlace_t _place;
    FObjectWrapper<FEPlayerAssetAtlas> _atlas;
};
