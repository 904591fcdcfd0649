/*
 * Builds a sprite whose size is fixed in image pixels although nodes are laid out in points, which
 * is why create divides by the content scale factor. shrinkTo scales it and sets a shader that is
 * told how much artwork falls on one drawn pixel. Without a sprite frame the size is zero.
 */
#include "App/share/Watermark.h"

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"
#include "mod/engine/Director.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr uint8_t kOpacity = 200;

}  // namespace

Watermark* Watermark::create(int imageWidth) {
    auto* mark = engine::create<Watermark>();
    if (auto* artwork = FEPlayer::shared.getAssetByName<FEPlayerAssetTexture>("watermark", true)) {
        mark->setSpriteFrame(artwork->getSpriteFrame());
    }
    const float pixelsPerPoint = engine::Director::shared().contentScaleFactor();
    const engine::Size pixels = mark->_pixelSize();
    mark->setContentSize({pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint});
    mark->setAnchorPoint({1, 0});
    // In an image 1080 pixels wide, at a factor of 3, the right edge lies at 360 points.
    mark->setPosition({static_cast<float>(imageWidth) / pixelsPerPoint, 0});
    mark->setOpacity(kOpacity);
    return mark;
}

void Watermark::shrinkTo(float scale) {
    setScale(scale);
    const engine::Size pixels = _pixelSize();
    FTarvo::setShader(this, FEPlayer::shared.getAssetByName<FEPlayerAssetShader>("AreaAverage", true));
    // One drawn pixel as a fraction of the artwork: 200 pixels at scale 0.5 are drawn on 100, so
    // each spans 0.01.
    FTarvo::programStateSetVec2(programState(), "Footprint", {1 / (pixels.width * scale), 1 / (pixels.height * scale)});
}

engine::Size Watermark::_pixelSize() const {
    return spriteFrame() ? spriteFrame()->placement().untrimmedSize : engine::Size{};
}
