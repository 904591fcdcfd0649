#pragma once

#include "mod/FEPlayer/assets/FEPlayerAssetImage.h"

/// One image that texture assets lie on. Its meta lists them ("textures") and says how its alpha is stored ("version").
class FEPlayerAssetAtlas : public FEPlayerAssetImage {
public:
    using Factory = FEPlayerAssetFactory<FEPlayerAssetAtlas>;
    using FEPlayerAssetImage::FEPlayerAssetImage;

    static constexpr int kStraightVersion = 0;
    static constexpr int kPremultipliedVersion = 2;

    /// Enters its textures into the catalogue.
    void playerAssetInitialize() override;
    bool playerAssetLoad() override;

private:
    int _version = kStraightVersion;
};
