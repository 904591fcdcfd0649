/*
 * Creates the texture assets that an atlas lists and loads the atlas image with the alpha handling
 * that its version selects.
 */
#include "mod/FEPlayer/assets/FEPlayerAssetAtlas.h"

#include "mod/FEPlayer/FJson.h"
#include "mod/core/FAssert.h"
#include "mod/core/FImage.h"

void FEPlayerAssetAtlas::playerAssetInitialize() {
    // Each list entry serves whole as the meta of its texture.
    for (const Json::Value& placed : FJson::elements(meta, "textures")) {
        FactoryManager::shared.createAsset(FJson::get<std::string>(placed, "guid"),
                                           FJson::get<std::string>(placed, "name"), "texture", placed);
    }
    // A missing version reads as 0, which is straight alpha.
    _version = FJson::get<int>(meta, "version");
}

bool FEPlayerAssetAtlas::playerAssetLoad() {
    FImage image;
    if (!decode(image)) return false;
    // An empty image counts as a successful load but leaves no texture.
    if (image.isEmpty()) return true;

    switch (_version) {
        case kStraightVersion: return upload(image, false);
        case kPremultipliedVersion:
            if (upload(image, true)) return true;
            FAssert::report("_texture");
            return false;
        default: FAssert::report(); return false;
    }
}
