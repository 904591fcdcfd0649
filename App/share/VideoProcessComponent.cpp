/*
 * Drives a video export from the per-frame update of its window and mirrors it in a label and a
 * bar. Once start has fixed the size and path, an update asks in turn whether the encoder is done,
 * the animation has failed or the encoder was canceled, and otherwise moves the animation on. The
 * close button does not close the window itself: it cancels the encoder, and a later update acts
 * on that.
 */
#include "App/share/VideoProcessComponent.h"

#include <algorithm>
#include <cmath>

#include "App/services/AppEvent.h"
#include "App/share/SharedFiles.h"
#include "App/widgets/Prefabs.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/FWindow.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"

namespace {

void logState(const char* state) {
    AppEvent("share_video").sparam("state", state).log();
}

}  // namespace

bool VideoProcessComponent::start(const std::string& path, engine::Texture& pictureTexture,
                                  engine::Texture* orderTexture) {
    _path = path;
    const vec2_t<int> size =
        VideoFramesCompletedAnimation::videoSizeFor({pictureTexture.pixelWidth(), pictureTexture.pixelHeight()});
    return _animation->start(size, path, &pictureTexture, orderTexture);
}

void VideoProcessComponent::componentPostInitialize() {
    setOnClick(*node, "btnClose", [this] { _cancel(); });
    _setProgress(0);
    node->fRequireComponent<FLayoutRoot>()->afterLayout = [this](LayoutLoopProcessor&) {
        _setProgress(_animation->progress());
    };
}

void VideoProcessComponent::componentUpdate(float) {
    // The window closes with an animation, during which updates can still come. Without this, a
    // finished video would be shared again.
    if (_isDone) return;
    if (_animation->encoder().isDone()) {
        _close("start");
        FPlatform::shareVideo(_path, SharedFiles::kCaption);
    } else if (_animation->isFailed()) {
        _close("failed");
    } else if (_animation->encoder().isCanceled()) {
        _close("closing");
    } else {
        _animation->update();
        _setProgress(_animation->progress());
    }
}

void VideoProcessComponent::_cancel() {
    logState("canceling");
    // Set before _setProgress, so the label changes with the click; the bar keeps its length.
    _isCanceling = true;
    _animation->encoder().cancel();
    _setProgress(_animation->progress());
}

void VideoProcessComponent::_close(const char* state) {
    _isDone = true;
    if (auto* window = node->fGetComponent<FWindow>()) window->close(true);
    logState(state);
}

void VideoProcessComponent::_setProgress(float progress) {
    // Neither end is shown: 0 looks stalled, and 100 would stand there while the encoder finishes.
    const long percent = std::clamp(std::lround(progress * 100), 1L, 99L);
    // A progress of 0.376 gives 38: the label reads "38%" and the bar is scaled to 0.38 of its
    // width.
    setLabelText(*node, "labelPercent", _isCanceling ? "canceling..." : std::to_string(percent) + "%");
    partOf(*node, "lineFill").setScale(static_cast<float>(percent) / 100, 1);
}
