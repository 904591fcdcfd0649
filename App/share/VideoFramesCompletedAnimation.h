#pragma once

#include <atomic>
#include <string>

#include "App/share/VideoFramesEncoder.h"
#include "App/share/Watermark.h"
#include "App/widgets/PictureReplay.h"
#include "mod/engine/RenderTexture.h"

/// Draws the replay of a colouring off screen, frame by frame, and feeds it to an encoder. At most one frame is on its
/// way at a time, and it keeps this object alive. Main thread only.
class VideoFramesCompletedAnimation : public FObjectRef {
public:
    static constexpr int kFrameCount = 300;

    /// The video's size for a picture of this many pixels: the longer side is 512, and both are even and at least 2.
    static vec2_t<int> videoSizeFor(const vec2_t<int>& pictureSize);

    /// Without `orderTexture` every frame shows the finished picture. False, after a report, when it cannot start.
    bool start(const vec2_t<int>& size, const std::string& path, engine::Texture* pictureTexture,
               engine::Texture* orderTexture);
    /// Draws the next frame if the encoder can take one. Once a frame, after a start that succeeded.
    void update();

    /// The video was given up: a frame could not be read back, or the encoder can no longer finish the file.
    bool isFailed() const { return _isFailed && _encoder->isCanceled(); }
    /// The part of the frames that is drawn; a little over 1 while the encoder finishes.
    float progress() const { return static_cast<float>(_frameNumber) / kFrameCount; }
    VideoFramesEncoder& encoder() const { return *_encoder; }

private:
    /// Is reported once in an export, however often it happens.
    struct Fault {
        const char* source;
        bool isReported = false;

        void reportOnce();
    };

    void _drawFrame();
    void _appendDrawnFrame();
    void _finish();
    void _giveUp(Fault& fault);

    FObjectWrapper<engine::RenderTexture> _target;
    FObjectWrapper<PictureReplay> _picture;
    FObjectWrapper<Watermark> _watermark;
    FObjectWrapper<VideoFramesEncoder> _encoder = VideoFramesEncoder::sysNewInstance();
    /// The last frame has reached the encoder.
    std::atomic<bool> _isReady = false;
    bool _isFinished = false;
    bool _isFailed = false;
    int32_t _frameNumber = 0;
    Fault _imageDataFault{"share.video.imageData"};
    Fault _updateOutputFault{"share.video.updateOutput"};
    Fault _appendFrameFault{"share.video.appendFrame"};
    Fault _appendFinishFrameFault{"share.video.appendFinishFrame"};
};
