// How the scroll list moves: under the finger, and by itself afterwards.

#include <algorithm>
#include <cmath>

#include "mod/core/FAssert.h"
#include "mod/engine/Touch.h"
#include "mod/ftarvo/FScrollCtrl.h"

namespace {

/// Points per second squared.
constexpr double kDeceleration = 10000;
/// How far a finger travels before the list takes it from another control.
constexpr double kTakeOverDistance = 10;
/// Past an edge, the list brakes at least this many times as hard as the fling did.
constexpr double kOvershootBraking = 3;
constexpr double kMoveToDuration = 0.2;
constexpr long long kSamplesKept = 2;

bool liesInList(const engine::Node& node) {
    for (engine::Node* above = node.parent(); above; above = above->parent()) {
        if (above->fGetComponent<FScrollCtrl>()) return true;
    }
    return false;
}

}  // namespace

bool FScrollCtrl::touchBegan(engine::Touch* touch, engine::Node*, const FTouchBeganData&) {
    if (_touch) {
        _isWheel = !_isDragging && touch->location() == _touch->location();
        return false;
    }
    _touch = touch;
    _isDragging = _isWheel = false;
    _isAnimating = false;
    _startPosition = _scrollPosition;
    _samples.clear(false);
    _addSample(*touch);
    return true;
}

void FScrollCtrl::touchMove(engine::Touch* touch, engine::Node*) {
    const FObjectWrapper<FComponent> self(this);
    _addSample(*touch);
    if (!_isDragging && !_startDragging(*touch)) return;
    const double position = _startPosition + _draggedBy(*touch);
    _reposition(_isWheel ? _stoppedAtEdges(position) : _stretched(position));
    // Unless the handler has cancelled the touch, and so begun the way back from an edge.
    if (_touch) _isAnimating = false;
}

void FScrollCtrl::touchEnded(engine::Touch* touch, engine::Node* ownNode, bool ended) {
    if (_touch != touch) FAssert::report("_touch == touch");
    if (ownNode != node) FAssert::report("node == this->node");
    const FObjectWrapper<FComponent> self(this);
    _touch = nullptr;
    _isAnimating = false;
    _elapsed = 0;
    _startPosition = _scrollPosition;

    const bool isBeforeStart = _startPosition <= 0 || _maxPosition() < 0;
    if (isBeforeStart || _startPosition >= _maxPosition()) {
        const double edge = isBeforeStart ? 0 : _maxPosition();
        _glideTo(edge);
        _processLimitPosition(edge);
    } else if (ended) {
        _fling();
    } else {
        _processLimitPosition(_startPosition);
    }
}

void FScrollCtrl::componentUpdate(float dt) {
    if (!_isAnimating) return;
    _elapsed += dt;
    double time = _elapsed;
    double position = _startPosition;
    for (const way_t& way : {_w0, _w1, _w2, _w3}) {
        if (!(way.t > 0)) continue;
        if (time < way.t) return _reposition(position + way.distanceAfter(time));
        time -= way.t;
        position += way.rend();
    }
    _isAnimating = false;
    _reposition(_restPosition);
}

void FScrollCtrl::_addSample(const engine::Touch& touch) {
    _samples.add({touch.location().x, touch.location().y, touch.time()});
    if (_samples.count > kSamplesKept) _samples.remove(0);
}

double FScrollCtrl::_draggedBy(const engine::Touch& touch) const {
    const engine::Vec2 way = touch.location() - touch.startLocation();
    // Inside another list, the wheel's usual direction belongs to that one.
    const bool turnsSideways = _isWheel && _isHorizontal && !liesInList(*node);
    return _alongAxis(way.x, way.y) + (turnsSideways ? way.y : 0);
}

/// False while the touch may still turn out to be another control's.
bool FScrollCtrl::_startDragging(engine::Touch& touch) {
    if (!isSharing(&touch)) return _isDragging = true;
    const double distance = _draggedBy(touch);
    if (std::abs(distance) < kTakeOverDistance) return false;

    _isDragging = true;
    takeOver(&touch);
    // The drag counts from where it was recognised, so the list starts without a jump.
    const double spent = std::copysign(kTakeOverDistance, distance);
    touch.setStartLocation(touch.startLocation() + (_isHorizontal ? engine::Vec2(-spent, 0) : engine::Vec2(0, spent)));
    return _touch == &touch;
}

/// Past an edge, the list follows only half of the finger's way.
double FScrollCtrl::_stretched(double position) const {
    if (position <= 0 || _maxPosition() < 0) return position / 2;
    if (position >= _maxPosition()) return (position + _maxPosition()) / 2;
    return position;
}

/// The way past an edge is forgotten, so that turning back moves the list at once.
double FScrollCtrl::_stoppedAtEdges(double position) {
    const double stopped = std::clamp(position, 0.0, std::max(_maxPosition(), 0.0));
    _startPosition += stopped - position;
    return stopped;
}

/// The acceleration that stops a motion in the direction of `way`.
double FScrollCtrl::_brakingFor(double way) const {
    return (way < 0 ? kDeceleration : -kDeceleration) * AMultiplier;
}

void FScrollCtrl::_startMotion(const way_t& way, double restPosition) {
    _w0 = way;
    _w1 = _w2 = _w3 = {};
    _restPosition = restPosition;
    _isAnimating = true;
}

void FScrollCtrl::_glideTo(double target) {
    const double distance = target - _startPosition;
    const double braking = _brakingFor(distance);
    const double tt = -2 * distance / braking;
    if (!(tt >= 0)) FAssert::report("tt >= 0.0");
    const double duration = std::sqrt(tt);
    _startMotion({-braking * duration, braking, duration}, target);
}

void FScrollCtrl::_fling() {
    if (_samples.count < kSamplesKept || _samples[0].time == _samples[1].time) return;
    const touch_point_t from = _samples[0];
    const touch_point_t to = _samples[1];
    const double speed = _alongAxis(to.x - from.x, to.y - from.y) / (to.time - from.time);
    if (!std::isfinite(speed)) return FAssert::report("!std::isnan( v ) && !std::isinf( v )");

    const way_t fling{speed, _brakingFor(speed), -speed / _brakingFor(speed)};
    if (!(fling.t >= 0)) FAssert::report("_w0.t >= 0.0");
    const double target = _startPosition + fling.rend();
    if (_processLimitPosition(target)) return;

    const double restPosition = std::max(0.0, std::min(target, _maxPosition()));
    _startMotion(fling, restPosition);
    if (restPosition != target) _planBounce();
}

/// Cuts the fling `_w0` off where it crosses the edge at `_restPosition`, and adds the overshoot and the way back.
void FScrollCtrl::_planBounce() {
    const double stoppingTime = _w0.t;
    const double discriminant = _w0.speed * _w0.speed + 2 * _w0.acceleration * (_restPosition - _startPosition);
    if (!(discriminant >= 0)) FAssert::report("D >= 0.0");
    const double root = std::sqrt(discriminant);
    _w0.t = std::min((root - _w0.speed) / _w0.acceleration, (-_w0.speed - root) / _w0.acceleration);
    if (!(_w0.t > 0)) FAssert::report("_w0.t > 0.0");
    if (!(_w0.t <= stoppingTime)) FAssert::report("_w0.t <= st");

    // It would stop half a view out, unless that is too gentle.
    const double edgeSpeed = _w0.endSpeed();
    const double halfViewTime = _viewLength / std::abs(edgeSpeed);
    _w1 = {edgeSpeed, -edgeSpeed / halfViewTime, halfViewTime};
    if (_w1.acceleration / _w0.acceleration < kOvershootBraking) {
        _w1.acceleration = kOvershootBraking * _w0.acceleration;
        _w1.t = -edgeSpeed / _w1.acceleration;
    }
    if (!(_w1.t > 0)) FAssert::report("_w1.t > 0.0");

    const double pull = _w1.rend() / (_w1.t * _w1.t);
    _w2 = {0, -pull, _w1.t};
    _w3 = {_w2.endSpeed(), pull, _w1.t};
    if (!(_w2.t > 0)) FAssert::report("_w2.t > 0.0");
    if (!(_w3.t > 0)) FAssert::report("_w3.t > 0.0");
}

bool FScrollCtrl::_processLimitPosition(double target) {
    if (!handler || !handler->scrollCtrlLimitPosition(this, &target)) return false;
    _glideTo(target);
    return true;
}

void FScrollCtrl::_moveto(double target) {
    _startPosition = _scrollPosition;
    _elapsed = 0;
    const double speed = 2 * (target - _startPosition) / kMoveToDuration;
    _startMotion({speed, -speed / kMoveToDuration, kMoveToDuration}, target);
}
