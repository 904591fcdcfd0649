#pragma once

#include "App/share/VideoFramesEncoder.h"

/// The encoder of the Android side, com.FHelperUtils.MediaHelper. There is only one: starting or destroying any
/// object of this class ends the video that is being made.
class VideoFramesEncoderAndroid : public VideoFramesEncoder {
public:
    ~VideoFramesEncoderAndroid() override { clear(); }

    /// Releases the encoder.
    void clear();

    bool start(const vec2_t<int>& size, const std::string& path) override;
    bool startAppendFrame() override;
    bool appendFrame(const uint8_t* rgba, int width, int height) override;
    bool updateOutput() override;
    bool isDone() override;
    bool appendFinishFrame() override;
    void cancel() override;
    bool isCanceled() override { return _isCanceled; }

private:
    bool _isCanceled = false;
};
