#include "desktop/TouchInput.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

namespace {

// In points.
constexpr float kScrollPerNotch = 90;
constexpr float kPinchPerNotch = 60;
/// The wheel's motion is over when this little is left of it.
constexpr float kNegligibleDistance = 0.5f;
/// Zooming out is a series of pinches this small. Both fingers then land on what is under the pointer, and at a
/// border, where only one of them does, it moves too little to count as a stroke.
constexpr float kPinchStep = 4;
/// A pointer that has moved farther than this between two notches points at something else.
constexpr float kPointerWobble = 12;

/// The wheel's motion eases out, covering about two thirds of what is left in this time.
constexpr float kWheelEaseSeconds = 0.05f;
/// Zooming in is one pinch, which waits this long for the next notch. A picture is pushed about while it outgrows its
/// viewport, and only a pinch that lasts brings the spot at which it began back under the pointer.
constexpr double kZoomPauseSeconds = 0.8;
/// A finger that has not moved for this long is at rest.
constexpr double kRestSeconds = 0.08;

/// The pair and real fingers are never down together, so they can share the ids.
constexpr int kFirstTouchId = 0;

}  // namespace

void TouchInput::fingerDown(FingerId finger, glm::vec2 position, double time) {
    _grabbedAt.reset();
    _stopWheel(time);
    const auto [entry, isNew] = _fingers.insert({finger, {_freeTouchId(), position, {}}});
    if (isNew) _send(TouchAction::Begin, entry->second, time);
}

void TouchInput::fingerMoved(FingerId finger, glm::vec2 position, double time) {
    const auto entry = _fingers.find(finger);
    if (entry == _fingers.end() || entry->second.position == position) return;
    entry->second.position = position;
    entry->second.lastMoveTime = time;
    _send(TouchAction::Move, entry->second, time);
}

void TouchInput::fingerUp(FingerId finger, glm::vec2 position, double time) {
    fingerMoved(finger, position, time);
    const auto entry = _fingers.extract(finger);
    if (!entry) return;
    // Lists fling with the speed of the last two moves, and a mouse at rest reports none: say that it has stopped.
    const Finger& lifted = entry.mapped();
    if (lifted.lastMoveTime && time - *lifted.lastMoveTime > kRestSeconds) _send(TouchAction::Move, lifted, time);
    _send(TouchAction::End, lifted, time);
}

void TouchInput::grab(glm::vec2 position, double time) {
    if (_isBusy()) return;
    _stopWheel(time);
    _grabbedAt = position;
}

void TouchInput::grabMoved(glm::vec2 position, double time) {
    if (!_grabbedAt) return;
    _dragPair(*_grabbedAt, position - *_grabbedAt, time);
    _grabbedAt = position;
}

void TouchInput::release(double time) {
    if (std::exchange(_grabbedAt, std::nullopt)) _liftPair(time);
}

void TouchInput::scroll(glm::vec2 position, glm::vec2 notches, double time) {
    if (_isBusy()) return;
    if (_pendingZoom != 0 || _pairGap > 0) _stopWheel(time);
    _wheelPosition = position;
    _pendingScroll += notches * kScrollPerNotch * _scale;
}

void TouchInput::zoom(glm::vec2 position, float notches, double time) {
    if (_isBusy() || notches == 0) return;
    const bool goesOn = notches > 0 ? _pendingZoom > 0 || _pairGap > 0 : _pendingZoom < 0;
    if (!goesOn) _stopWheel(time);
    if (glm::distance(position, _pair.value_or(position)) > kPointerWobble * _scale) _liftPair(time);
    _wheelPosition = position;
    _lastZoomTime = time;
    _pendingZoom += notches * kPinchPerNotch * _scale;
}

void TouchInput::update(float dt, double time) {
    if (_isBusy()) return;
    const bool isLast = glm::length(_pendingScroll) + std::abs(_pendingZoom) < kNegligibleDistance * _scale;
    const float share = isLast ? 1 : 1 - std::exp(-dt / kWheelEaseSeconds);
    if (_pendingScroll != glm::vec2(0)) _dragPair(_wheelPosition, _pendingScroll * share, time);
    if (_pendingZoom > 0) _spreadPair(_pendingZoom * share, time);
    if (_pendingZoom < 0) _pinchInSteps(-_pendingZoom * share, time);
    _pendingScroll *= 1 - share;
    _pendingZoom *= 1 - share;
    const bool awaitsNotch = _pairGap > 0 && time - _lastZoomTime < kZoomPauseSeconds;
    if (isLast && !awaitsNotch) _liftPair(time);
}

void TouchInput::cancelAll(double time) {
    for (const auto& [id, finger] : std::exchange(_fingers, {})) _send(TouchAction::Cancel, finger, time);
    _grabbedAt.reset();
    _stopWheel(time);
}

int TouchInput::_freeTouchId() const {
    int id = kFirstTouchId;
    while (std::ranges::any_of(_fingers, [&](const auto& entry) { return entry.second.touchId == id; })) ++id;
    return id;
}

void TouchInput::_send(TouchAction action, const Finger& finger, double time) {
    const TouchPoint point{finger.touchId, finger.position.x, finger.position.y};
    _sink(action, {&point, 1}, time);
}

void TouchInput::_sendPair(TouchAction action, glm::vec2 centre, float gap, double time) {
    const TouchPoint points[] = {{kFirstTouchId, centre.x - gap / 2, centre.y},
                                 {kFirstTouchId + 1, centre.x + gap / 2, centre.y}};
    _sink(action, points, time);
}

void TouchInput::_dragPair(glm::vec2 from, glm::vec2 by, double time) {
    if (!_pair) _sendPair(TouchAction::Begin, from, 0, time);
    _pair = _pair.value_or(from) + by;
    _sendPair(TouchAction::Move, *_pair, 0, time);
}

void TouchInput::_liftPair(double time) {
    if (_pair) _sendPair(TouchAction::Cancel, *_pair, _pairGap, time);
    _pair.reset();
    _pairGap = 0;
}

void TouchInput::_stopWheel(double time) {
    _pendingScroll = {0, 0};
    _pendingZoom = 0;
    _liftPair(time);
}

void TouchInput::_spreadPair(float distance, double time) {
    if (!_pair) _sendPair(TouchAction::Begin, _pair.emplace(_wheelPosition), 0, time);
    _pairGap += distance;
    _sendPair(TouchAction::Move, *_pair, _pairGap, time);
}

void TouchInput::_pinchInSteps(float distance, double time) {
    const int steps = static_cast<int>(std::ceil(distance / (kPinchStep * _scale)));
    for (int i = 0; i < steps; ++i) {
        _sendPair(TouchAction::Begin, _wheelPosition, distance / static_cast<float>(steps), time);
        _sendPair(TouchAction::Move, _wheelPosition, 0, time);
        _sendPair(TouchAction::Cancel, _wheelPosition, 0, time);
    }
}
