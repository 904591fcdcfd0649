// The scroll list's items: their order, their places and their visibility.

#include <algorithm>

#include "mod/core/FAssert.h"
#include "mod/ftarvo/FScrollCtrl.h"
#include "mod/ftarvo/FScrollMover.h"

FScrollCtrl::Item* FScrollCtrl::addItem(engine::Node* itemNode, double length, long long index) {
    if (index < 0 || index > _items.count) index = _items.count;
    const FObjectWrapper<FComponent> self(this);
    const FObjectWrapper<Item> item(new Item);
    item->_index = index;
    item->_position = index == 0 ? 0 : _items[index - 1]->_end();
    item->_length = length;

    _contentLength += length;
    _items.insert(index, item);
    _shiftItems(index + 1, length);
    setItemNode(item, itemNode);
    return _contains(item) ? item.get() : nullptr;
}

void FScrollCtrl::setItemNode(Item* item, engine::Node* itemNode) {
    if (!_contains(item)) return FAssert::report();
    const FObjectWrapper<engine::Node> heldNode(itemNode);
    _detachNode(*item);
    if (!itemNode) return;

    item->_node = itemNode;
    _mover->addChild(itemNode);
    ++_mover->itemNodeCount;
    _positionItem(*item);
    _updateVisible(*item);
}

void FScrollCtrl::setItemSize(Item* item, double length) {
    if (!_contains(item)) return FAssert::report();
    const double growth = length - std::exchange(item->_length, length);
    _contentLength += growth;
    _shiftItems(item->_index + 1, growth);
    _positionItem(*item);
}

void FScrollCtrl::removeItemAt(long long index) {
    if (index < 0 || index >= _items.count) return FAssert::report();
    const FObjectWrapper<Item> item(_items[index]);
    // The node dies last, when the list is whole again: its controls may still report the end of a touch.
    const FObjectWrapper<engine::Node> heldNode = item->_node;
    _detachNode(*item);
    _listAsVisible(*item, false);
    _contentLength -= item->_length;
    _items.remove(index);
    _shiftItems(index, -item->_length);
}

void FScrollCtrl::clear(const std::function<bool(const Item&)>& filter) {
    const FObjectWrapper<FComponent> self(this);
    const FObjectsHeap<Item> before = _items;
    if (!filter) {
        _visibleItems.clear();
        _items.clear();
        _contentLength = 0;
        _mover->itemNodeCount = 0;
        _mover->removeAllChildren();
        for (Item* item : before) item->_node.clear();
        return;
    }
    for (Item* item : before) {
        if (!_contains(item) || !filter(*item)) continue;
        _setVisible(*item, false);
        if (_contains(item)) removeItemAt(item->_index);
    }
}

bool FScrollCtrl::_contains(const Item* item) const {
    return item && item->_index < _items.count && _items[item->_index] == item;
}

void FScrollCtrl::_shiftItems(long long first, double distance) {
    for (long long index = first; index < _items.count; ++index) {
        _items[index]->_index = index;
        _items[index]->_position += distance;
    }
    // A pass of its own, so that a node which answers its new size finds the list whole.
    for (long long index = first; index < _items.count; ++index) _positionItem(*_items[index]);
}

void FScrollCtrl::_positionItem(Item& item) {
    const FObjectWrapper<engine::Node> itemNode = item._node;
    if (!itemNode) return;
    const auto length = static_cast<float>(item._length);
    const engine::Size viewport = _viewportSize();
    itemNode->setPosition(_isHorizontal ? engine::Vec2(item._position, 0) : engine::Vec2(0, -item._end()));
    itemNode->setContentSize(_isHorizontal ? engine::Size{length, viewport.height}
                                           : engine::Size{viewport.width, length});
}

void FScrollCtrl::_detachNode(Item& item) {
    if (!item._node) return;
    item._isVisible = item._node->isVisible();
    _listAsVisible(item, item._isVisible);
    const FObjectWrapper<engine::Node> oldNode = std::move(item._node);
    --_mover->itemNodeCount;
    if (oldNode->parent() == _mover) {
        _mover->removeChild(oldNode);
    } else {
        FAssert::report("sItem._node->getParent() == _mover");
    }
}

void FScrollCtrl::_updateVisibleItems() {
    // Each step is found anew, because the handler may have changed or scrolled the list during the last one.
    for (long long index = _nextItemToUpdate(0); index < _items.count; index = _nextItemToUpdate(index + 1)) {
        _updateVisible(*_items[index]);
    }
}

/// The first index from `from` on whose item is visible or lies in view; past the end when there is none.
long long FScrollCtrl::_nextItemToUpdate(long long from) const {
    if (from >= _items.count) return from;
    const auto visible = std::ranges::lower_bound(_visibleItems, from, {}, &Item::_index);
    const long long nextVisible = visible == _visibleItems.end() ? _items.count : (*visible)->_index;
    if (nextVisible == from) return from;

    const auto endsBeforeView = [this](const Item* item) { return item->_end() < _scrollPosition; };
    const auto between = _items.span().subspan(from, nextVisible - from);
    const auto reached = std::ranges::partition_point(between, endsBeforeView);
    const bool isInView = reached != between.end() && (*reached)->_position <= _scrollPosition + _viewLength;
    return isInView ? (*reached)->_index : nextVisible;
}

void FScrollCtrl::_updateVisible(Item& item) {
    const bool isInView = _scrollPosition <= item._end() && item._position <= _scrollPosition + _viewLength;
    if (isInView == item.isVisible()) {
        _listAsVisible(item, isInView);
    } else {
        _setVisible(item, isInView);
    }
}

void FScrollCtrl::_setVisible(Item& item, bool visible) {
    const FObjectWrapper<Item> heldItem(&item);
    item._isVisible = visible;
    if (item._node) item._node->setVisible(visible);
    _listAsVisible(item, visible);
    if (handler) handler->scrollCtrlUpdateVisible(this, item);
}

void FScrollCtrl::_listAsVisible(Item& item, bool visible) {
    const auto place = std::ranges::lower_bound(_visibleItems, item._index, {}, &Item::_index);
    const bool isListed = place != _visibleItems.end() && *place == &item;
    if (visible && !isListed) _visibleItems.insert(place, &item);
    if (!visible && isListed) _visibleItems.erase(place);
}
