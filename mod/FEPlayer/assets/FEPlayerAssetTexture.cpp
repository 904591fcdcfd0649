/*
 * Serves a picture either from a shared atlas or from its own image file. The load picks the
 * source, and `_atlas` then decides for getTexture and getPixelScale, so getSpriteFrame need not
 * know which it was.
 */
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/core/FImage.h"

bool FEPlayerAssetTexture::playerAssetLoad() {
    _place.read(FJson::member(meta, "place"));
    if (const std::string atlasGUID = FJson::get<std::string>(meta, "atlasGUID"); !atlasGUID.empty()) {
        _atlas = FEPlayer::shared.getAssetByGUID<FEPlayerAssetAtlas>(atlasGUID, true);
        return !_atlas.isNull();
    }

    FImage image;
    if (!decode(image)) return false;
    if (image.isEmpty()) {
        FAssert::report();
        return false;
    }
    return upload(image, false);
}

void FEPlayerAssetTexture::playerAssetUnload() {
    _atlas.clear();
    FEPlayerAssetImage::playerAssetUnload();
}

engine::SpriteFrame* FEPlayerAssetTexture::getSpriteFrame() {
    if (!_isLoaded) FAssert::report("_isLoaded");
    playerAssetNeed();

    const auto pixels = [scale = getPixelScale()](double filePixels) { return static_cast<float>(filePixels * scale); };
    const auto& [ax, ay, aw, ah, ox, oy, rx, ry, isRotated] = _place;
    // The offset runs from the centre of the untrimmed picture to that of the region, with y
    // turned upwards. With rx = 100, aw = 60 and ox = 10 it is 10 - 20 = -10, ten file pixels to
    // the left. Halving as double keeps half pixels.
    const engine::SpriteFrame::Placement placement{
        .rect = {pixels(ax), pixels(ay), pixels(aw), pixels(ah)},
        .rotated = isRotated,
        .offset = {pixels(ox - (double(rx) - aw) / 2), pixels((double(ry) - ah) / 2 - oy)},
        .untrimmedSize = {pixels(rx), pixels(ry)},
    };
    auto* frame = engine::create<engine::SpriteFrame>(getTexture(), placement);
    frame->feAssetGUID = guid;
    return frame;
}

engine::Texture* FEPlayerAssetTexture::getTexture() const {
    return _atlas ? _atlas->getTexture() : FEPlayerAssetImage::getTexture();
}

double FEPlayerAssetTexture::getPixelScale() const {
    return _atlas ? _atlas->getPixelScale() : FEPlayerAssetImage::getPixelScale();
}
