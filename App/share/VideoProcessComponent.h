#pragma once

#include <string>

#include "App/share/VideoFramesCompletedAnimation.h"
#include "mod/engine/FComponent.h"

/// Runs a video export while its window, a "ProgressPopup", is open, and shows how far it has got. When the export
/// ends it closes the window, and hands a finished video to the share sheet. Destroying it abandons the export.
class VideoProcessComponent : public FComponent {
public:
    /// Begins the video of `pictureTexture`, to be written to `path`. Open the window only when this succeeds.
    bool start(const std::string& path, engine::Texture& pictureTexture, engine::Texture* orderTexture);

    void componentPostInitialize() override;
    void componentUpdate(float dt) override;

private:
    void _cancel();
    void _close(const char* state);
    void _setProgress(float progress);

    bool _isCanceling = false;
    bool _isDone = false;
    FObjectWrapper<VideoFramesCompletedAnimation> _animation = new VideoFramesCompletedAnimation;
    std::string _path;
};
