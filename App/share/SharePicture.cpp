// Sharing a finished picture as a PNG file.

#include "App/services/AppEvent.h"
#include "App/services/AppUtils.h"
#include "App/services/SysHelper.h"
#include "App/share/SharedFiles.h"
#include "App/share/Watermark.h"
#include "App/widgets/Popups.h"
#include "mod/core/FFileUtils.h"
#include "mod/core/FImage.h"
#include "mod/engine/Director.h"
#include "mod/engine/Renderer.h"
#include "mod/ftarvo/FPlatformAndroid.h"

namespace {

constexpr char kBuildSource[] =
    "static void AppUtils::buildSharePicture(int64_t, engine::Texture *, const std::string &, FWindowsManager *)";
constexpr int kNoRenderTexture = 621;

constexpr float kWatermarkScale = 0.7f;

// The target is as large as the texture in pixels, while sprites are sized in points. Dividing by
// the scale factor makes the picture cover the target exactly: 1000 pixels at a factor of 2 are
// 500 points.
void drawWithWatermark(engine::Texture& texture, engine::RenderTexture& target) {
    const float pixelsPerPoint = engine::Director::shared().contentScaleFactor();
    engine::Sprite* picture = engine::Sprite::create(&texture);
    picture->setAnchorPoint({0, 0});
    picture->setContentSize({texture.pixelWidth() / pixelsPerPoint, texture.pixelHeight() / pixelsPerPoint});
    Watermark* watermark = Watermark::create(texture.pixelWidth());
    watermark->shrinkTo(kWatermarkScale);

    target.begin(engine::kOpaqueWhite);
    target.draw(*picture);
    target.draw(*watermark);
    target.end();
}

}  // namespace

void AppUtils::buildSharePicture(int64_t pid, engine::Texture* texture, const std::string& source,
                                 FWindowsManager* windowsManager) {
    // Logged before the texture is checked, so attempts that end at the popup are counted as well.
    AppEvent("share_picture_started").sparam("source", source).log();
    // Without a texture there is nothing to share yet; the user is told so only if there is a
    // windows manager to show the popup.
    if (!texture) {
        if (!windowsManager) return;
        showConfirmPopup(*windowsManager,
                         {.message = "Please wait until the picture is uploaded.", .confirmText = "OK"});
        return;
    }

    const auto target = engine::RenderTexture::create(texture->pixelWidth(), texture->pixelHeight());
    if (!target) return internalError(kBuildSource, kNoRenderTexture);
    drawWithWatermark(*texture, *target);
    // The pixels are read back in a renderer callback, not right here. It may run after this
    // function has returned, so it captures by value; a reference to `source` could dangle by
    // then. If the read fails, nothing is shared.
    engine::Director::shared().renderer().addCallback([target, pid, source] {
        if (FImage image; target->readPixels(image)) SysHelper::shareImage(pid, image, source);
    });
}

void SysHelper::shareImage(int64_t pid, const FImage& image, const std::string& source) {
    FHeap<unsigned char> png;
    // A picture that cannot be encoded ends the sharing here, before any file is touched.
    if (!image.save(png, FImage::PNG())) return;

    SharedFiles::prepareFolder("share.picture.start.mkdir");
    // In one step, because whoever got the last file of this name may still be reading it.
    const std::string path = SharedFiles::picture(pid);
    // A failed write does not stop the sharing: the PNG is still in memory and is handed over as
    // bytes instead. The "mode" of the event tells which way was taken.
    const bool isWritten = static_cast<bool>(FFileUtils::writeAtomically(path, {png.span()}));
    AppEvent("share_picture_sharing").sparam("source", source).sparam("mode", isWritten ? "asfile" : "asdata").log();
    if (isWritten) {
        FPlatformAndroid::SharePictureFile(path, SharedFiles::kCaption);
    } else {
        FPlatformAndroid::SharePicture(png, SharedFiles::kCaption);
    }
}
