#pragma once

#include <functional>
#include <vector>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/engine/Node.h"
#include "mod/ftarvo/FTouchControl.h"

class FScrollMover;

/// A list that scrolls along one axis inside its node, the viewport: it follows one finger, stretches at its edges,
/// flings and bounces back. Vertical lists run from the top down. It does not clip.
///
/// Two fingers on the very same spot are how a platform plays a mouse wheel. A wheel can turn for ever, so it stops
/// at the edges without stretching them; and it turns one way only, so it also moves a horizontal list.
///
/// The list places and sizes its items' nodes, and it alone shows and hides them. A frame costs what the items in
/// view cost, however long the list is, and so does appending an item. Lengths are points, and never negative.
/// Main thread only.
class FScrollCtrl : public FTouchControl {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FScrollCtrl> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(FScrollCtrl& list, const Json::Value& json, bool useDefaults) override;
    };

    /// A stretch of the list, with or without a node. Owned by the list.
    class Item : public FObjectRef {
    public:
        /// Where it starts along the axis.
        double position() const { return _position; }
        double length() const { return _length; }
        engine::Node* node() const { return _node; }
        /// Whether it was in view, edges included, when the list last scrolled or the item got its node.
        bool isVisible() const { return _node ? _node->isVisible() : _isVisible; }

        /// For the list's user to attach anything.
        FObjectWrapper<FObjectRef> object;

    private:
        friend class FScrollCtrl;

        double _end() const { return _position + _length; }

        double _position = 0;
        FObjectWrapper<engine::Node> _node;
        bool _isVisible = false;
        double _length = 0;
        long long _index = 0;
    };

    /// May change and scroll the list from any of its calls.
    class IHandler {
    public:
        virtual ~IHandler() = default;

        /// The scroll position has been set.
        virtual void scrollCtrlScrolled(FScrollCtrl* list) = 0;
        /// The item has come into view or left it. Items are reported in the list's order.
        virtual void scrollCtrlUpdateVisible(FScrollCtrl* list, Item& item) = 0;
        /// The finger has let go, and the list would come to rest at `target`. Answering true makes it glide to
        /// `target`, which may be changed first.
        virtual bool scrollCtrlLimitPosition(FScrollCtrl* /*list*/, double* /*target*/) { return false; }
    };

    /// Not owned.
    IHandler* handler = nullptr;
    /// Scales the deceleration of flings and glides.
    double AMultiplier = 1;

    FScrollCtrl();
    ~FScrollCtrl() override;

    bool isHorizontal() const { return _isHorizontal; }
    void setHorizontal(bool horizontal);
    /// The viewport's child that carries the items' nodes.
    engine::Node* mover() const;

    // ---- Items

    const FObjectsHeap<Item>& items() const { return _items; }
    double contentLength() const { return _contentLength; }

    /// Inserts an item at `index`; -1, or an index past the end, appends. `itemNode` may be null: such an item is
    /// first reported visible when the list is next scrolled. Null only when the handler has removed it at once.
    Item* addItem(engine::Node* itemNode, double length, long long index = -1);
    /// Removes the item's node, and gives it `itemNode` unless that is null.
    void setItemNode(Item* item, engine::Node* itemNode);
    void setItemSize(Item* item, double length);
    void removeItemAt(long long index);
    /// Without a filter, drops every item and tells the handler nothing. With one, hides, reports and removes the
    /// items that it picks. The scroll position stays.
    void clear(const std::function<bool(const Item&)>& filter = {});

    // ---- Scrolling: each of these ends the motion under way

    /// 0 shows the first item at the start of the view.
    double scrollPosition() const { return _scrollPosition; }
    double viewLength() const { return _viewLength; }
    /// Whether it is moving by itself.
    bool isAnimating() const { return _isAnimating; }

    /// The position is not clamped.
    void scrollToPosition(double position, bool animated);
    void scrollTo(const Item* item) { scrollToPosition(item->position(), false); }
    void scrollToStart() { scrollToPosition(0, false); }
    void scrollToEnd();
    /// Brings the item into view: to the view's start when `alignStart`, else by the shortest way. A negative
    /// `offset` leaves that much room beside it.
    void scrollForVisible(const Item* item, double offset, bool alignStart, bool animated);
    /// Jumps back into range when it is outside.
    void optimizeScroll();

    bool touchBegan(engine::Touch* touch, engine::Node* node, const FTouchBeganData& data) override;
    void touchMove(engine::Touch* touch, engine::Node* node) override;
    void touchEnded(engine::Touch* touch, engine::Node* node, bool ended) override;

    void componentPreInitialize() override;
    void componentSetContentSize() override;
    void componentUpdate(float dt) override;
    void propertiesManagers(Managers& managers) override;

private:
    /// One leg of a planned motion, at constant acceleration.
    struct way_t {
        double speed = 0;
        double acceleration = 0;
        double t = 0;

        double distanceAfter(double time) const { return speed * time + acceleration * time * time / 2; }
        double rend() const { return distanceAfter(t); }
        double endSpeed() const { return speed + acceleration * t; }
    };

    struct touch_point_t {
        double x;
        double y;
        double time;
    };

    // FScrollCtrl.cpp
    double _maxPosition() const { return _contentLength - _viewLength; }
    engine::Size _viewportSize() const { return node ? node->contentSize() : engine::Size{}; }
    void _reposition(double position);

    // FScrollCtrlItems.cpp
    bool _contains(const Item* item) const;
    void _shiftItems(long long first, double distance);
    void _positionItem(Item& item);
    void _detachNode(Item& item);
    void _updateVisibleItems();
    long long _nextItemToUpdate(long long from) const;
    void _updateVisible(Item& item);
    void _setVisible(Item& item, bool visible);
    void _listAsVisible(Item& item, bool visible);

    // FScrollCtrlMotion.cpp
    void _addSample(const engine::Touch& touch);
    double _alongAxis(double dx, double dy) const { return _isHorizontal ? -dx : dy; }
    double _draggedBy(const engine::Touch& touch) const;
    bool _startDragging(engine::Touch& touch);
    double _stretched(double position) const;
    double _stoppedAtEdges(double position);
    double _brakingFor(double way) const;
    void _startMotion(const way_t& way, double restPosition);
    void _glideTo(double target);
    void _fling();
    void _planBounce();
    bool _processLimitPosition(double target);
    void _moveto(double target);

    double _contentLength = 0;
    FObjectWrapper<FScrollMover> _mover;
    FObjectsHeap<Item> _items;
    /// The visible items, in the list's order. A scroll can change only these and the ones that come into view.
    std::vector<Item*> _visibleItems;

    engine::Touch* _touch = nullptr;
    bool _isDragging = false;
    bool _isWheel = false;
    FHeap<touch_point_t> _samples;

    /// Where the list was when the touch or the planned motion began.
    double _startPosition = 0;
    bool _isAnimating = false;
    double _elapsed = 0;
    /// The glide; when it crosses an edge, also the overshoot and the two halves of the way back.
    way_t _w0, _w1, _w2, _w3;
    /// Where the legs end, free of their rounding.
    double _restPosition = 0;

    double _scrollPosition = 0;
    double _viewLength = 0;
    bool _isHorizontal = false;
};
