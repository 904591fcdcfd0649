/*
 * Holds the list's set-up, its scroll position and the jumps to a place; animated requests go on
 * to _moveto. Immediate changes of position end in _reposition, which updates the visible items,
 * moves the mover and then tells the handler. As the handler may drop the list, methods that go on
 * afterwards hold a reference to it.
 */
#include "mod/ftarvo/FScrollCtrl.h"

#include <algorithm>
#include <cmath>

#include "mod/core/FAssert.h"
#include "mod/ftarvo/FScrollMover.h"

FScrollCtrl::FScrollCtrl() {
    _mover.create()->visibleItems = &_visibleItems;
}

FScrollCtrl::~FScrollCtrl() {
    // The node tree can keep the mover alive after the list, so it must lose its pointer to
    // _visibleItems first.
    _mover->visibleItems = nullptr;
}

void FScrollCtrl::setHorizontal(bool horizontal) {
    if (std::exchange(_isHorizontal, horizontal) != horizontal) componentSetContentSize();
}

engine::Node* FScrollCtrl::mover() const {
    return _mover;
}

void FScrollCtrl::scrollToPosition(double position, bool animated) {
    if (animated) return _moveto(position);
    // Cleared before _reposition, so that a motion started by the handler from there is not
    // cancelled afterwards.
    _isAnimating = false;
    _reposition(position);
}

void FScrollCtrl::scrollToEnd() {
    if (!_items.isEmpty()) scrollForVisible(_items[_items.count - 1], 0, true, false);
}

void FScrollCtrl::scrollForVisible(const Item* item, double offset, bool alignStart, bool animated) {
    const FObjectWrapper<FComponent> self(this);
    const double last = std::max(_maxPosition(), 0.0);
    const double atStart = item->_position + offset;
    const double atEnd = item->_end() - _viewLength - offset;
    // The item is wholly in view between atEnd and atStart, where nothing moves. For an item from
    // 250 to 300 in a view of 100, those are 200 and 250: from 0 the list goes to 200, from 400 to
    // 250, and at 220 it stays.
    if (alignStart || _scrollPosition >= atStart) scrollToPosition(std::min(atStart, last), animated);
    if (!alignStart && _scrollPosition <= atEnd) scrollToPosition(std::min(atEnd, last), animated);
}

void FScrollCtrl::optimizeScroll() {
    _isAnimating = false;
    // Content of 80 in a view of 100 gives a maximum of -20; such a list rests at 0.
    if (_maxPosition() < 0 || _scrollPosition <= 0) {
        _reposition(0);
    } else if (_scrollPosition >= _maxPosition()) {
        _reposition(_maxPosition());
    }
}

void FScrollCtrl::componentPreInitialize() {
    FTouchControl::componentPreInitialize();
    node->addChild(_mover);
    node->scheduleUpdate();
    // The viewport may have got its size before it got this component.
    componentSetContentSize();
}

void FScrollCtrl::componentSetContentSize() {
    const FObjectWrapper<FComponent> self(this);
    _viewLength = _isHorizontal ? _viewportSize().width : _viewportSize().height;
    _shiftItems(0, 0);
    optimizeScroll();
    // optimizeScroll leaves a position within range alone, yet the new size still changes which
    // items are in view and where the mover belongs.
    _reposition(_scrollPosition);
}

void FScrollCtrl::_reposition(double position) {
    const FObjectWrapper<FComponent> self(this);
    _scrollPosition = position;
    if (!std::isfinite(position)) {
        FAssert::report("!std::isnan( _scrollPosition ) && !std::isinf( _scrollPosition )");
    }
    // The mover's origin is the list's start. In a vertical view 500 high it sits at 500, the top
    // edge, for position 0, and at 530 for position 30, which moves the content up.
    _updateVisibleItems();
    // Not `position`: the handler may have scrolled on meanwhile.
    _mover->setPosition(_isHorizontal ? engine::Vec2(-_scrollPosition, 0)
                                      : engine::Vec2(0, _scrollPosition + _viewportSize().height));
    if (handler) handler->scrollCtrlScrolled(this);
}

FScrollCtrl::FEPropertiesManagerObject FScrollCtrl::FEPropertiesManagerObject::shared("1111-0000-FScrollCtrl");

void FScrollCtrl::FEPropertiesManagerObject::loadJson(FScrollCtrl& list, const Json::Value& json, bool useDefaults) {
    list.AMultiplier = feDeserializeV(useDefaults ? 1 : list.AMultiplier, json["AMultiplier"]);
    // Goes through the setter so that a changed axis lays the list out again.
    list.setHorizontal(feDeserializeV(!useDefaults && list._isHorizontal, json["isHorizontal"]));
}

void FScrollCtrl::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
