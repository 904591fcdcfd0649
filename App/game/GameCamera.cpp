/*
 * Works out where the picture should lie in the viewport and moves it there. fitted and closeUp
 * only compute a pose; setPose applies one at once, and glideTo approaches one from the current
 * pose. They reach the content through the zoom controller, so attach has to come first.
 */
#include "App/game/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "mod/engine/Node.h"
#include "mod/ftarvocore/FScheduleCallback.h"

namespace {

/// Both sides together.
constexpr float kMargins = 40;
constexpr float kGlideDuration = 0.35f;
/// Keeps the picture the right way round, and touches convertible, in a viewport that is all margin.
constexpr float kMinScale = 0.001f;

constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
/// Spots run downwards, and positions upwards.
constexpr engine::Vec2 kFlip{1, -1};

engine::Vec2 sizeOf(const engine::Node& node) {
    return {node.contentSize().width, node.contentSize().height};
}

}  // namespace

void GameCamera::attach(FZoomCtrl& zoom, engine::Size pictureSize) {
    _zoom = &zoom;
    zoom.zoomNode = engine::Node::create();
    // Makes the node's position that of the picture's middle, which the poses rely on.
    content().setAnchorPoint(kMiddle);
    zoom.node->addChild(&content());
    zoom.setZoomSize(pictureSize.width, pictureSize.height);
}

engine::Vec2 GameCamera::_viewSize() const {
    return sizeOf(*_zoom->node);
}

engine::Vec2 GameCamera::_pictureSize() const {
    return sizeOf(content());
}

GameCamera::Pose GameCamera::fitted() const {
    // A 440 by 840 view and a 100 by 100 picture give 4 and 8, and the smaller one fits both ways.
    // A view 30 wide would give a negative scale, which kMinScale replaces.
    const engine::Vec2 scales = (_viewSize() - kMargins) / _pictureSize();
    return {_viewSize() * kMiddle, std::max(std::min(scales.x, scales.y), kMinScale)};
}

GameCamera::Pose GameCamera::closeUp(engine::Vec2 spot, float scale) const {
    // In a 400 by 400 view, a 100 by 100 picture at scale 2 with spot (0.25, 0.5) gets x = 200 +
    // 200 * 0.25 = 250: it moves right, bringing its left part to the middle.
    const engine::Vec2 position = _viewSize() * kMiddle + scale * _pictureSize() * (kMiddle - spot) * kFlip;
    return {_zoom->getLimitedPosition(position, scale, scale), scale};
}

engine::Vec2 GameCamera::centredSpot() const {
    const Pose now = pose();
    // Reverses closeUp's formula: x = 250 in that example gives 0.5 - 50 / 200 = 0.25. Where
    // closeUp's position was limited, the result differs from the spot asked for.
    return kMiddle - (now.position - _viewSize() * kMiddle) / (now.scale * _pictureSize()) * kFlip;
}

GameCamera::Pose GameCamera::pose() const {
    return {content().position(), content().scaleX()};
}

void GameCamera::setPose(const Pose& pose) {
    content().setPosition(pose.position);
    content().setScale(pose.scale);
}

void GameCamera::setPoseBetween(const Pose& from, const Pose& to, float t) {
    setPose({{std::lerp(from.position.x, to.position.x, t), std::lerp(from.position.y, to.position.y, t)},
             std::lerp(from.scale, to.scale, t)});
}

void GameCamera::glideTo(const Pose& target, std::function<void()> arrived) {
    const auto step = [this, start = pose(), target, arrived = std::move(arrived)](float t) {
        setPoseBetween(start, target, t);
        // Called after the final pose is set, which std::lerp makes exactly the target at t = 1. A
        // glide that is stopped earlier does not get here.
        if (t >= 1 && arrived) arrived();
    };
    _cameraAction.run(content(), FScheduleCallback::create(kGlideDuration, step));
}
