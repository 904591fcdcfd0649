#pragma once

#include "mod/engine/EventDispatcher.h"
#include "mod/engine/Renderer.h"
#include "mod/engine/Scene.h"
#include "mod/engine/Scheduler.h"
#include "mod/engine/TextureCache.h"
#include "mod/engine/View.h"

namespace engine {

/// Runs one scene at a time over a white screen, and owns the engine's services.
class Director {
public:
    /// Made on first use and never destroyed, so that static objects may use it to their end.
    static Director& shared();

    Scheduler& scheduler() { return _scheduler; }
    EventDispatcher& eventDispatcher() { return _eventDispatcher; }
    Renderer& renderer() { return _renderer; }
    TextureCache& textureCache() { return _textureCache; }

    View* view() const { return _view.get(); }
    void setView(View* view) { _view.set(view); }

    /// Makes `scene` the next one, the first included. The switch comes after the updates of this frame or the
    /// next, and raises kEventSceneReplaced.
    void replaceScene(Scene* scene) { _nextScene.set(scene); }
    Scene* runningScene() const { return _runningScene.get(); }

    /// While the animation is stopped, frames do nothing.
    void startAnimation();
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }
    /// The seconds from one frame to the next that the platform should aim for.
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    float frameInterval() const { return _frameInterval; }

    /// Pixels per point. A value that is not positive is ignored.
    void setContentScaleFactor(float factor);
    float contentScaleFactor() const { return _contentScaleFactor; }
    void setSurfaceSize(int width, int height) { _surfaceSize = {width, height}; }
    glm::ivec2 surfaceSize() const { return _surfaceSize; }
    /// The surface in points.
    Size visibleSize() const;
    /// What notches and system bars cover, in pixels.
    void setSafeInsets(const Insets& pixels) { _safeInsets = pixels; }
    /// The part of the visible area that nothing covers, in points.
    Rect safeArea() const;

    /// Updates and draws one frame, then drains the autorelease pool. False when the frame was skipped.
    bool frame(float dt);
    /// Releases the scenes and whatever else could still call into the application.
    void end();

private:
    Director() = default;
    void _switchScene();
    void _drawScene();

    Scheduler _scheduler;
    EventDispatcher _eventDispatcher;
    Renderer _renderer;
    TextureCache _textureCache;
    FObjectWrapper<View> _view;
    FObjectWrapper<Scene> _runningScene;
    FObjectWrapper<Scene> _nextScene;
    bool _animating = true;
    bool _forgiveNextFrame = false;
    float _frameInterval = 1.0f / 60;
    float _contentScaleFactor = 1;
    glm::ivec2 _surfaceSize{0, 0};
    Insets _safeInsets;
};

}  // namespace engine
