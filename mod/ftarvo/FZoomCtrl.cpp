/*
 * Tracks up to two fingers and turns their travel into the zoom node's position and scale. A touch
 * from touchBegan either waits as the deferred one or enters _touches through _doBeganTouch; moves
 * then go to _moveSingleTouch or, with two fingers, to _pinch. Travel is measured from the
 * snapshot that _restartTouches takes when a finger joins or leaves, not from the previous event.
 * Calls to the handler or takeOver may end the gesture from within, so the state is tested again
 * after them.
 */
#include "mod/ftarvo/FZoomCtrl.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "mod/core/FAssert.h"
#include "mod/ftarvo/FTouchBeganData.h"
#include "mod/ftarvocore/FDelayCallback.h"

namespace {

// Seconds that a finger rests before it holds, or in inverse mode pans.
constexpr float kHoldDelay = 0.2f;
constexpr float kInverseHoldDelay = 0.3f;
/// A finger that travels this many points is no tap.
constexpr float kMoveDistance = 3;
/// How far a deferred touch travels before it is taken from the other controls.
constexpr float kTakeOverDistance = 10;
/// The scale grows by this much when the fingers part by the zoom node's width and height together.
constexpr double kPinchGain = 4;
constexpr double kLargestScale = 3;
/// However wide the border, the zoom node may fill this share of the viewport.
constexpr double kSmallestShare = 1.0 / 3;

// Compares squares, which spares the root; a travel of exactly `distance` counts.
bool reaches(engine::Vec2 way, float distance) {
    return glm::dot(way, way) >= distance * distance;
}

// The two bounds are where the low or the high edge sits at the border. With viewport 100, anchor
// 0.5 and no border, an extent of 40 gives 20 and 80, which keeps the node inside; an extent of
// 300 gives 150 and -50, which keeps the viewport covered. std::minmax puts them in the order that
// std::clamp requires. A border of 10 narrows the first range to 30...70 and widens the second to
// -60...160.
float limitedOnAxis(float position, double viewport, double extent, double anchor, double border) {
    const double lowEdgeAtBorder = border + anchor * extent;
    const double highEdgeAtBorder = viewport - (1 - anchor) * extent - border;
    const auto [low, high] = std::minmax(lowEdgeAtBorder, highEdgeAtBorder);
    return static_cast<float>(std::clamp<double>(position, low, high));
}

}  // namespace

void FZoomCtrl::setZoomSize(double width, double height) {
    if (zoomNode) zoomNode->setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

engine::Vec2 FZoomCtrl::getLimitedPosition(engine::Vec2 position, float scaleX, float scaleY) const {
    if (!isLimitPosition || !zoomNode || !node) return position;
    const engine::Size viewport = node->contentSize();
    const engine::Size size = zoomNode->contentSize();
    const engine::Vec2 anchor = zoomNode->anchorPoint();
    return {limitedOnAxis(position.x, viewport.width, size.width * scaleX, anchor.x, additionalBorder),
            limitedOnAxis(position.y, viewport.height, size.height * scaleY, anchor.y, additionalBorder)};
}

bool FZoomCtrl::touchBegan(engine::Touch* touch, engine::Node*, const FTouchBeganData& data) {
    if (!zoomNode) {
        FAssert::report();
        return false;
    }
    const FObjectWrapper<FComponent> self(this);
    if (!isForceTwoTaps && !isForceOneTap) return !data.isContested() && _doBeganTouch(touch);

    if (_deferredTouch && _deferredTouch != touch) {
        // The waiting finger is started first and so takes the first place; the new one then joins
        // it below, contested or not, and the two pinch.
        _doBeganTouch(std::exchange(_deferredTouch, nullptr));
    } else if (data.isContested()) {
        _deferredTouch = touch;
        return true;
    }
    return _doBeganTouch(touch);
}

void FZoomCtrl::touchMove(engine::Touch* touch, engine::Node*) {
    if (!zoomNode) return;
    const FObjectWrapper<FComponent> self(this);
    if (touch == _deferredTouch) return _moveDeferredTouch();
    if (_touches.indexof(touch) < 0) return;
    if (_touches.count == 2) {
        _pinch();
    } else {
        _moveSingleTouch(*touch);
    }
}

void FZoomCtrl::touchEnded(engine::Touch* touch, engine::Node*, bool ended) {
    // A deferred touch that never started is not in _touches, so it ends on the next line without
    // a click.
    if (touch == _deferredTouch) _deferredTouch = nullptr;
    if (_touches.indexof(touch) < 0) return;

    const FObjectWrapper<FComponent> self(this);
    // Read before _holdCancel resets it; otherwise a long hold would end as a click.
    const bool wasHeld = _isHolded;
    _holdCancel();
    _touches.removeItem(touch);
    if (!_isMoved && !wasHeld) {
        if (ended && handler) handler->zoomNodeOnClick(this, *touch);
    } else if (_touches.isEmpty()) {
        _endGesture();
    }
    // The finger that stays gets a new snapshot, so the zoom node does not jump when a pinch turns
    // into a pan.
    _restartTouches();
}

void FZoomCtrl::componentOnDestroy() {
    FTouchControl::componentOnDestroy();
    // The pending callback captures this controller and must not fire after its end.
    _holdAction.stop();
}

bool FZoomCtrl::_doBeganTouch(engine::Touch* touch) {
    if (_touches.count >= 2) return false;
    // Either step may make a handler cancel the first finger, and then this one is the first.
    if (!_touches.isEmpty()) _holdCancel();
    if (!_touches.isEmpty()) takeOver(_touches[0]);
    if (!zoomNode || !node) return false;

    // False for a first finger, true for a second. A pinch therefore cannot end in a click, and in
    // inverse mode the finger left over from it pans.
    _isMoved = _isPinched = !_touches.isEmpty();
    if (_touches.isEmpty()) {
        // Converted now, while the zoom node is where the finger touched it; the hold is reported
        // with this point later.
        _holdDelay(zoomNode->toNodeSpace(touch->location()));
        _isTouchBeganHold = _isTouchBeganMove = false;
    }
    _touches.add(touch);
    _restartTouches();
    return true;
}

void FZoomCtrl::_restartTouches() {
    _startLocations.clear();
    if (!zoomNode) return;
    for (const engine::Touch* touch : _touches) _startLocations.add(touch->location());
    _startPosition = zoomNode->position();
    _startScale = {zoomNode->scaleX(), zoomNode->scaleY()};
    // Kept in the zoom node's space, so that it names the same spot of the content whatever the
    // scale becomes.
    if (_touches.count >= 2) _pivot = zoomNode->toNodeSpace((_startLocations[0] + _startLocations[1]) / 2.0f);
}

void FZoomCtrl::_moveDeferredTouch() {
    // With isForceTwoTaps alone the touch waits for a second finger however far it travels.
    if (!isForceOneTap || !reaches(_deferredTouch->location() - _deferredTouch->startLocation(), kTakeOverDistance)) {
        return;
    }
    takeOver(_deferredTouch);
    // The touch may be gone after takeOver, hence the test. _doBeganTouch starts from the present
    // location, so the distance already travelled causes no jump.
    if (_deferredTouch) _doBeganTouch(std::exchange(_deferredTouch, nullptr));
}

void FZoomCtrl::_moveSingleTouch(engine::Touch& touch) {
    if (_startLocations.isEmpty()) return _restartTouches();
    const engine::Vec2 delta = touch.location() - _startLocations[0];
    if (!_isHolded && !_isMoved && reaches(delta, kMoveDistance)) _beginDrag(touch);
    // The handler may have ended the gesture as soon as it heard of it.
    if (_touches.isEmpty() || !zoomNode) return;

    // Normal mode pans until the finger holds, even below kMoveDistance, where it can still end as
    // a click. Inverse mode pans after a rest or a pinch, and otherwise reports a hold once the
    // finger has moved.
    const bool pans = isInverseHoldMode ? _isHolded || _isPinched : !_isHolded;
    if (pans) {
        _limitPosition(_startPosition + delta);
    } else if (handler && (_isHolded || _isMoved)) {
        handler->zoomNodeOnHoldMoved(this, zoomNode->toNodeSpace(touch.location()));
    }
}

void FZoomCtrl::_beginDrag(engine::Touch& touch) {
    // Set before the calls below: if one of them ends the touch, touchEnded must not take it for a
    // click.
    _isMoved = true;
    _holdCancel();
    const engine::Vec2 start = zoomNode->toNodeSpace(touch.startLocation());
    takeOver(&touch);
    // The gesture was cancelled during takeOver. A begin sent now would never be matched by an
    // end.
    if (_touches.isEmpty()) return;
    if (isInverseHoldMode) {
        _beginHold(start);
    } else {
        _beginMove();
    }
}

void FZoomCtrl::_pinch() {
    if (_startLocations.count < 2) return _restartTouches();
    const engine::Size size = zoomNode->contentSize();
    if (size.width + size.height <= 0) return;

    const engine::Vec2 first = _touches[0]->location();
    const engine::Vec2 second = _touches[1]->location();
    const double spread = double{glm::distance(first, second)} - glm::distance(_startLocations[0], _startLocations[1]);
    // For a zoom node of 300 x 100, fingers that part by 50 add 50 * 4 / 400 = 0.5 to both
    // starting scales. The check above keeps the divisor positive.
    const double growth = spread * kPinchGain / (size.width + size.height);
    zoomNode->setScale(_limitScale(_startScale.x + growth), _limitScale(_startScale.y + growth));
    // The scale must be set already: toWorldSpace then tells where the pivot has landed, and the
    // node is shifted by its distance from the fingers' midpoint.
    _limitPosition(zoomNode->position() + (first + second) / 2.0f - zoomNode->toWorldSpace(_pivot));
}

void FZoomCtrl::_endGesture() {
    // Flags are cleared before the handler is called, so a handler that cancels touches in turn
    // does not receive the same end again.
    if (std::exchange(_isTouchBeganHold, false) && handler) handler->zoomNodeOnHoldEnd(this);
    if (std::exchange(_isTouchBeganMove, false) && handler) handler->zoomNodeOnMoveEnd(this);
}

void FZoomCtrl::_holdDelay(engine::Vec2 point) {
    if (_isHolded) FAssert::report("!_isHolded");
    _holdAction.stop();
    if (!isAllowHoldMode) return;
    const float delay = isInverseHoldMode ? kInverseHoldDelay : kHoldDelay;
    _holdAction.run(*node, FDelayCallback::create(delay, [this, point] { _holdElapsed(point); }));
}

void FZoomCtrl::_holdElapsed(engine::Vec2 point) {
    // `point` is a copy, so it survives even if stopping the action destroys the closure that
    // called this.
    _holdAction.stop();
    if (std::exchange(_isHolded, true)) return FAssert::report("!_isHolded");
    if (isInverseHoldMode) {
        if (_isTouchBeganMove) FAssert::report("!_isTouchBeganMove");
        _beginMove();
    } else {
        if (_isTouchBeganHold) FAssert::report("!_isTouchBeganHold");
        _beginHold(point);
    }
}

void FZoomCtrl::_holdCancel() {
    _holdAction.stop();
    // In inverse mode a rest has begun a move, not a hold, so no hold ends here. In normal mode
    // _isTouchBeganHold stays set, and _endGesture sends the second end.
    if (std::exchange(_isHolded, false) && !isInverseHoldMode && handler) handler->zoomNodeOnHoldEnd(this);
}

void FZoomCtrl::_beginHold(engine::Vec2 point) {
    _isTouchBeganHold = true;
    if (handler) handler->zoomNodeOnHoldBegan(this, point);
}

void FZoomCtrl::_beginMove() {
    _isTouchBeganMove = true;
    if (handler) handler->zoomNodeOnMoveBegan(this);
}

void FZoomCtrl::_limitPosition(engine::Vec2 position) {
    zoomNode->setPosition(getLimitedPosition(position, zoomNode->scaleX(), zoomNode->scaleY()));
    // Sent even when the limit left the node where it was.
    if (handler) handler->zoomNodeOnMoved(this);
}

float FZoomCtrl::_limitScale(double scale) const {
    // If the limits are crossed, limitScale0 wins.
    if (isStrongLimitScale) return static_cast<float>(std::max(limitScale0, std::min(scale, limitScale1)));
    const auto fitting = [this](double viewport, double extent) {
        return std::max(viewport * kSmallestShare, viewport - 2 * additionalBorder) / extent;
    };
    const engine::Size viewport = node->contentSize();
    const engine::Size size = zoomNode->contentSize();
    // A viewport of 300 x 300 around a node of 600 x 400 gives 0.5 and 0.75; the smaller, 0.5,
    // shows the whole node. For a node of 50 x 50 the fit is 6, which prevails over kLargestScale
    // and pins the scale at 6.
    const double fit = std::min(fitting(viewport.width, size.width), fitting(viewport.height, size.height));
    return static_cast<float>(std::max(fit, std::min(scale, kLargestScale)));
}

FZoomCtrl::FEPropertiesManagerObject FZoomCtrl::FEPropertiesManagerObject::shared("1111-0000-FZoomCtrl");

void FZoomCtrl::FEPropertiesManagerObject::loadJson(FZoomCtrl& ctrl, const Json::Value& json, bool useDefaults) {
    // A fresh controller supplies the defaults, so they stay defined by the member initializers
    // alone. Without useDefaults, a key that cannot be read leaves its field unchanged.
    const FZoomCtrl defaults;
    const auto read = [&]<class T>(T FZoomCtrl::*field, const char* key) {
        // Numbers are written with the precision of a float.
        using Written = std::conditional_t<std::is_same_v<T, double>, float, T>;
        Written value{};
        if (feDeserialize(value, json[key])) {
            ctrl.*field = value;
        } else if (useDefaults) {
            ctrl.*field = defaults.*field;
        }
    };
    read(&FZoomCtrl::isLimitPosition, "isLimitPosition");
    read(&FZoomCtrl::isAllowHoldMode, "isAllowHoldMode");
    read(&FZoomCtrl::isInverseHoldMode, "isInverseHoldMode");
    read(&FZoomCtrl::isForceTwoTaps, "isForceTwoTaps");
    read(&FZoomCtrl::isForceOneTap, "isForceOneTap");
    read(&FZoomCtrl::isStrongLimitScale, "isStrongLimitScale");
    read(&FZoomCtrl::limitScale0, "limitScale0");
    read(&FZoomCtrl::limitScale1, "limitScale1");
    read(&FZoomCtrl::additionalBorder, "additionalBorder");
}

void FZoomCtrl::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
