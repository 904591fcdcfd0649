/*
 * Renders a replay frame by frame into one off-screen texture and passes the pixels to the
 * encoder. update() draws a frame, a renderer callback reads it back and appends it, and _isReady
 * stays false in between, so the shared target is never redrawn before it was read. After the last
 * frame update() goes on polling the encoder, which still has to finish the file.
 */
#include "App/share/VideoFramesCompletedAnimation.h"

#include <algorithm>

#include "App/services/AppUtils.h"
#include "mod/core/FImage.h"
#include "mod/engine/Director.h"
#include "mod/engine/Renderer.h"

namespace {

constexpr char kStartSource[] =
    "bool VideoFramesCompletedAnimation::start(const vec2_t<int> &, const std::string &, engine::Texture *, "
    "engine::Texture *)";
constexpr int kNoRenderTexture = 13;

constexpr int kLongerSide = 512;
/// The most of the video's width that the watermark takes.
constexpr float kWatermarkShare = 0.15f;

// Scales in whole numbers, then rounds up to an even side of at least 2: a 1000 x 1500 picture
// gives 1000 * 512 / 1500 = 341, hence 342.
int shorterSide(int shorter, int longer) {
    const int side = longer > 0 ? shorter * kLongerSide / longer : 0;
    return std::max(side + side % 2, 2);
}

// A mark 200 wide and 50 high on a 512 x 384 video would take 0.39 of the width. It is held to
// 0.15, or 76.8 points, which is a scale of 0.384.
float watermarkScale(engine::Size mark, engine::Size video) {
    if (mark.width <= 0) return 1;
    const float share = std::min(std::max(mark.width / video.width, mark.height / video.height), kWatermarkShare);
    return video.width * share / mark.width;
}

}  // namespace

vec2_t<int> VideoFramesCompletedAnimation::videoSizeFor(const vec2_t<int>& pictureSize) {
    if (pictureSize.x <= pictureSize.y) return {shorterSide(pictureSize.x, pictureSize.y), kLongerSide};
    return {kLongerSide, shorterSide(pictureSize.y, pictureSize.x)};
}

bool VideoFramesCompletedAnimation::start(const vec2_t<int>& size, const std::string& path,
                                          engine::Texture* pictureTexture, engine::Texture* orderTexture) {
    _target = engine::RenderTexture::create(size.x, size.y);
    if (!_target) {
        AppUtils::internalError(kStartSource, kNoRenderTexture);
        return false;
    }
    const engine::Size points = _target->texture().sizeInPoints();

    // A picture has up to four times the video's side, and its thin lines would break up.
    pictureTexture->generateMipmaps();
    _picture = PictureReplay::create(pictureTexture, orderTexture);
    _picture->setContentSize(points);
    _picture->setAnchorPoint({0, 0});

    _watermark = Watermark::create(size.x);
    _watermark->shrinkTo(watermarkScale(_watermark->contentSize(), points));

    _isReady = _encoder->start(size, path);
    return _isReady;
}

void VideoFramesCompletedAnimation::update() {
    if (_isFailed) return;
    // Comes before the other checks because the encoder's output must be drained while a frame is
    // under way and after the finish too.
    if (!_encoder->updateOutput()) return _giveUp(_updateOutputFault);
    if (_isFinished || !_isReady || !_encoder->startAppendFrame()) return;
    // Counted only once the encoder can take a frame, so a busy encoder delays frames but skips
    // none. Frames 1 to 300 are drawn; the 301st count finishes the video.
    if (++_frameNumber > kFrameCount) return _finish();
    _drawFrame();
}

void VideoFramesCompletedAnimation::_drawFrame() {
    _isReady = false;
    // Runs from 299/300 on the first frame down to 0 on the last.
    _picture->setLevel(1 - progress());
    _target->begin(engine::kOpaqueWhite);
    _target->draw(*_picture);
    _target->draw(*_watermark);
    _target->end();
    engine::Director::shared().renderer().addCallback(
        [self = FObjectWrapper<VideoFramesCompletedAnimation>(this)] { self->_appendDrawnFrame(); });
}

void VideoFramesCompletedAnimation::_appendDrawnFrame() {
    if (FImage image; !_target->readPixels(image)) {
        _giveUp(_imageDataFault);
    } else if (!_encoder->appendFrame(image.pixels.items, image.width, image.height)) {
        // A frame that is refused is reported and left out, and the export goes on; only a failed
        // read-back gives up the video.
        _appendFrameFault.reportOnce();
    }
    _isReady = true;
}

void VideoFramesCompletedAnimation::_finish() {
    if (!_encoder->appendFinishFrame()) _giveUp(_appendFinishFrameFault);
    // Set after a failure as well, so the finish frame is never appended twice.
    _isFinished = true;
}

void VideoFramesCompletedAnimation::_giveUp(Fault& fault) {
    fault.reportOnce();
    _encoder->cancel();
    _isFailed = true;
}

void VideoFramesCompletedAnimation::Fault::reportOnce() {
    // exchange hands back the old value, so only the first call reports.
    if (!std::exchange(isReported, true)) AppUtils::internalError(source, 0);
}
