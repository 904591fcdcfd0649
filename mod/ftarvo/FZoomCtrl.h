#pragma once

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/engine/Node.h"
#include "mod/engine/Touch.h"
#include "mod/ftarvo/FScopedAction.h"
#include "mod/ftarvo/FTouchControl.h"

/// Turns the touches on its node, the viewport, into taps, holds, pans and pinches of the zoom node inside it.
///
/// In normal mode a finger that moves pans, and one that first rests holds. Inverse mode swaps the two: a finger
/// that moves holds, and one that first rests pans. Two fingers pinch, and the one that stays afterwards pans. A
/// third is refused. Main thread only.
class FZoomCtrl : public FTouchControl {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FZoomCtrl> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(FZoomCtrl& ctrl, const Json::Value& json, bool useDefaults) override;
    };

    /// Points are in the zoom node's space. A handler may cancel the controller's touches from any call.
    class IHandler {
    public:
        virtual ~IHandler() = default;

        virtual void zoomNodeOnMoveBegan(FZoomCtrl* ctrl) = 0;
        /// The controller has set the zoom node's position or scale.
        virtual void zoomNodeOnMoved(FZoomCtrl* ctrl) = 0;
        virtual void zoomNodeOnMoveEnd(FZoomCtrl* ctrl) = 0;
        virtual void zoomNodeOnClick(FZoomCtrl* ctrl, engine::Touch& touch) = 0;
        /// `point` is where the finger went down.
        virtual void zoomNodeOnHoldBegan(FZoomCtrl* ctrl, const engine::Vec2& point) = 0;
        virtual void zoomNodeOnHoldMoved(FZoomCtrl* ctrl, const engine::Vec2& point) = 0;
        /// In normal mode it comes twice for one hold.
        virtual void zoomNodeOnHoldEnd(FZoomCtrl* ctrl) = 0;
    };

    /// Not owned; may be null.
    IHandler* handler = nullptr;
    /// The user sets it, and adds it to the viewport as a child.
    FObjectWrapper<engine::Node> zoomNode;

    /// Keeps the zoom node within the viewport, or the viewport within a larger zoom node, up to additionalBorder.
    bool isLimitPosition = true;
    /// Whether a resting finger starts anything.
    bool isAllowHoldMode = true;
    bool isInverseHoldMode = false;
    /// A touch that another control is offered too is normally refused. With either of these it waits for a second
    /// finger; with isForceOneTap it is also taken over once it has travelled a little.
    bool isForceTwoTaps = false;
    bool isForceOneTap = false;
    double additionalBorder = 0;
    /// Limits the scale to limitScale0...limitScale1, in place of "fits the viewport"...3.
    bool isStrongLimitScale = false;
    double limitScale0 = 1;
    double limitScale1 = 1;

    /// Sets the zoom node's content size.
    void setZoomSize(double width, double height);
    /// The allowed position nearest to `position` for the zoom node at that scale.
    engine::Vec2 getLimitedPosition(engine::Vec2 position, float scaleX, float scaleY) const;

    bool touchBegan(engine::Touch* touch, engine::Node* node, const FTouchBeganData& data) override;
    void touchMove(engine::Touch* touch, engine::Node* node) override;
    void touchEnded(engine::Touch* touch, engine::Node* node, bool ended) override;

    void componentOnDestroy() override;
    void propertiesManagers(Managers& managers) override;

private:
    bool _doBeganTouch(engine::Touch* touch);
    void _restartTouches();
    void _moveDeferredTouch();
    void _moveSingleTouch(engine::Touch& touch);
    void _beginDrag(engine::Touch& touch);
    void _pinch();
    void _endGesture();

    void _holdDelay(engine::Vec2 point);
    void _holdElapsed(engine::Vec2 point);
    void _holdCancel();
    void _beginHold(engine::Vec2 point);
    void _beginMove();

    void _limitPosition(engine::Vec2 position);
    float _limitScale(double scale) const;

    FObjectsHeap<engine::Touch> _touches;
    /// Accepted from the layer, but not started while another control may still want it.
    engine::Touch* _deferredTouch = nullptr;

    // As they were when a finger last came or went.
    FHeap<engine::Vec2> _startLocations;
    engine::Vec2 _startPosition{0, 0};
    engine::Vec2 _startScale{1, 1};
    /// The point of the zoom node that stays between two pinching fingers.
    engine::Vec2 _pivot{0, 0};

    /// The finger has travelled too far for a tap, or a second one has joined it.
    bool _isMoved = false;
    bool _isPinched = false;
    /// The handler has heard of a hold, or of a move, and is still owed its end.
    bool _isTouchBeganHold = false;
    bool _isTouchBeganMove = false;
    /// The finger has rested long enough.
    bool _isHolded = false;
    FScopedAction _holdAction;
};
