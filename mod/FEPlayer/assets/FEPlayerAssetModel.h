#pragma once

#include "mod/FEPlayer/assets/FEPlayerAsset.h"

namespace engine {
class IntervalAction;
}

/// A 3D model. The engine reads models by path, so each has a made-up path that leads back to the catalogue.
class FEPlayerAssetModel : public FEPlayerAsset {
public:
    using Factory = FEPlayerAssetFactory<FEPlayerAssetModel>;
    using FEPlayerAsset::FEPlayerAsset;

    static std::string filepathFromGuid(const std::string& guid);
    /// False for a path that filepathFromGuid did not make.
    static bool guidModelFromPath(const std::string& path, std::string& guid);

    bool playerAssetLoad() override { return true; }
    void playerAssetUnload() override { _isLoaded = false; }

    /// Empty when the file cannot be read.
    virtual FHeap<unsigned char> getModelData() const { return readData(); }

    /// An autoreleased action that plays the model's first animation on a 3D sprite; null when it has none.
    engine::IntervalAction* createAnimation();
};
