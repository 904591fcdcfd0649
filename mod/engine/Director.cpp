#include "mod/engine/Director.h"

#include <algorithm>

#include "mod/engine/Lifecycle.h"

namespace engine {

Director& Director::shared() {
    static auto* director = new Director;
    return *director;
}

void Director::startAnimation() {
    if (!std::exchange(_animating, true)) _forgiveNextFrame = true;
}

void Director::setContentScaleFactor(float factor) {
    if (factor > 0) _contentScaleFactor = factor;
}

Size Director::visibleSize() const {
    const Vec2 points = Vec2(_surfaceSize) / _contentScaleFactor;
    return {points.x, points.y};
}

Rect Director::safeArea() const {
    const Vec2 low = Vec2(_safeInsets.left, _safeInsets.bottom) / _contentScaleFactor;
    const Vec2 high = (Vec2(_surfaceSize) - Vec2(_safeInsets.right, _safeInsets.top)) / _contentScaleFactor;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Director::frame(float dt) {
    if (!_animating || !GlContext::current() || AdsShouldPauseRender()) return false;

    // Time spent in the background or in loading a scene is not play time: animations would jump to their end.
    if (std::exchange(_forgiveNextFrame, false)) dt = std::min(dt, _frameInterval);
    if (_runningScene) _runningScene->setContentSize(visibleSize());
    _scheduler.tick(std::max(dt, 0.0f));
    if (_nextScene) _switchScene();
    _drawScene();
    drainAutoreleasePool();
    return true;
}

void Director::end() {
    _nextScene.clear();
    _switchScene();
    _renderer.discard();
    _scheduler.clear();
    _view.clear();
    drainAutoreleasePool();
}

void Director::_switchScene() {
    if (_runningScene) {
        _runningScene->_setRunning(false);
        _runningScene->_stopSubtreeActions();
    }
    _runningScene = std::exchange(_nextScene, nullptr);
    if (!_runningScene) return;
    _runningScene->_setRunning(true);
    _forgiveNextFrame = true;
    _eventDispatcher.dispatch(kEventSceneReplaced);
}

void Director::_drawScene() {
    _renderer.beginTarget(nullptr, kOpaqueWhite);
    if (_runningScene) _runningScene->visit(_renderer, Mat4(1), 0);
    _renderer.endTarget();
    _renderer.flush();
}

}  // namespace engine
