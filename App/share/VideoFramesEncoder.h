#pragma once

#include <cstdint>
#include <string>

#include "mod/core/FObjectRef.h"
#include "mod/core/FVec.h"

/// Turns frames into an MP4 file. No call waits for the encoding. Main thread only.
///
/// After start(): updateOutput() every frame, appendFrame() whenever startAppendFrame() allows it, and at last
/// appendFinishFrame(); the file is whole once isDone().
class VideoFramesEncoder : public FObjectRef {
public:
    /// A new encoder of this platform, which nobody holds yet.
    static VideoFramesEncoder* sysNewInstance();

    /// `size` is in pixels, both sides even. False, after a report, when there is no encoder to be had.
    virtual bool start(const vec2_t<int>& size, const std::string& path) = 0;
    /// Whether a frame, or the finish frame, may be appended now.
    virtual bool startAppendFrame() = 0;
    /// Rows from the top. The pixels are copied before the call returns.
    virtual bool appendFrame(const uint8_t* rgba, int width, int height) = 0;
    /// False when the encoder has failed.
    virtual bool updateOutput() = 0;
    virtual bool isDone() = 0;
    virtual bool appendFinishFrame() = 0;
    /// Abandons the video for good.
    virtual void cancel() = 0;
    virtual bool isCanceled() = 0;
};
