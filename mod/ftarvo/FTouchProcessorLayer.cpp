/*
 * Routes touches from the event dispatcher to handlers. A new touch is collected from the visible
 * nodes under the root, offered front to back, and kept in _activePerformers for each handler that
 * takes it; moves and ends then go by that list, wherever the finger is. Handlers may change the
 * list or destroy nodes during a call, so the loops that call them walk copies. The live layers
 * are also kept in a static list, through which a control can reach a touch held in another scene.
 */
#include "mod/ftarvo/FTouchProcessorLayer.h"

#include <algorithm>

#include "mod/core/FAssert.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FTouchBeganData.h"

namespace {

using ActivePerformer = FTouchProcessorLayer::ActivePerformer;

/// Calls `call(handler, node)` when the performer still has both, and keeps the node alive until it returns.
template <class Call>
void withHandler(const ActivePerformer& active, Call call) {
    const FObjectWrapper<engine::Node> node(active.performer->node);
    if (node && active.performer->handler) call(*active.performer->handler, node.get());
}

void reportEnd(const ActivePerformer& active, engine::Touch* touch, bool ended) {
    withHandler(active, [&](auto& handler, engine::Node* node) { handler.touchEnded(touch, node, ended); });
}

/// Adds a candidate for each touch that hits the node. Answers whether the node's children are to be looked at.
bool collectCandidates(engine::Node* node, const FTouchProcessorLayer::Touches& touches,
                       FTouchProcessorLayer::ActivePerformers& candidates) {
    // A hidden node hides its whole subtree from touches.
    if (!node->isVisible()) return false;
    FTouchPerformer* performer = node->fGetComponent<FTouchPerformer>();
    if (!performer || !performer->isActive) return true;

    bool isHitByAll = true;
    for (engine::Touch* touch : touches) {
        // A performer without a handler counts as missed, which also closes its subtree.
        if (performer->handler && performer->handler->touchIsInSelf(touch, node)) {
            candidates.add(new ActivePerformer(touch, performer));
        } else {
            isHitByAll = false;
        }
    }
    return isHitByAll;
}

}  // namespace

FHeap<FTouchProcessorLayer*>& FTouchProcessorLayer::_activeTouchProcessors() {
    // Never destroyed: the exit handler releases scenes after the library's static objects may be gone.
    static auto& layers = *new FHeap<FTouchProcessorLayer*>;
    return layers;
}

FTouchProcessorLayer* FTouchProcessorLayer::activeTouchProcessor() {
    const auto& layers = _activeTouchProcessors();
    // init appends, so the newest layer is the last.
    return layers.isEmpty() ? nullptr : layers[layers.count - 1];
}

void FTouchProcessorLayer::cancelEverywhere(const Filter& filter) {
    // The layers are gathered first, and held, because a touchEnded may destroy a scene and so
    // change the static list during the walk.
    FObjectsHeap<FTouchProcessorLayer> touched;
    for (FTouchProcessorLayer* layer : _activeTouchProcessors()) {
        if (!layer->_activePerformers.isEmpty()) touched.add(layer);
    }
    for (FTouchProcessorLayer* layer : touched) layer->cancel(filter);
}

bool FTouchProcessorLayer::isHeldAnywhere(const Filter& filter) {
    return std::ranges::any_of(_activeTouchProcessors(),
                               [&](const FTouchProcessorLayer* layer) { return !layer->_matching(filter).isEmpty(); });
}

FTouchProcessorLayer::~FTouchProcessorLayer() {
    if (!_activeTouchProcessors().removeItem(this)) FAssert::report();
}

bool FTouchProcessorLayer::init() {
    if (!Layer::init()) return false;
    _activeTouchProcessors().add(this);
    engine::Director::shared().eventDispatcher().addTouchListener(*this, [this](const engine::TouchEvent& event) {
        // A handler may replace the scene, which must not destroy this layer before the callback
        // returns.
        const FObjectWrapper<Node> self(this);
        switch (event.phase) {
            case engine::TouchPhase::Began: return onTouchesBegan(event.touches);
            case engine::TouchPhase::Moved: return onTouchesMoved(event.touches);
            case engine::TouchPhase::Ended: return onTouchesEnded(event.touches);
            case engine::TouchPhase::Cancelled: return onTouchesCancelled(event.touches);
        }
    });
    return true;
}

void FTouchProcessorLayer::cancel(const Filter& filter) {
    // Everything is taken off the list before the first handler hears of it. A handler that
    // cancels again from its touchEnded then finds nothing left to match, and nobody is told
    // twice. The flag is for a copy of the list that onTouchesMoved may be walking.
    const ActivePerformers cancelled = _matching(filter);
    for (ActivePerformer* active : cancelled) {
        active->cancelled = true;
        _activePerformers.removeItem(active);
    }
    for (const ActivePerformer* active : cancelled) reportEnd(*active, active->touch, false);
}

void FTouchProcessorLayer::abandonTouches() {
    // Marked as well as removed, so that a move still being handed out stops reaching them.
    for (ActivePerformer* active : _activePerformers) active->cancelled = true;
    _activePerformers.clear();
}

void FTouchProcessorLayer::began(engine::Touch* touch, FTouchPerformer* performer) {
    ActivePerformers candidates;
    // Neither touchIsInSelf nor isActive is asked on this path.
    candidates.add(new ActivePerformer(touch, performer));
    _offer(candidates);
}

void FTouchProcessorLayer::onTouchesBegan(const Touches& touches) {
    if (!rootNode()) return;
    ActivePerformers candidates;
    rootNode()->enumerateChildren([&](Node* node) { return collectCandidates(node, touches, candidates); });
    // The walk meets last what is drawn in front.
    candidates.reverse();
    _offer(candidates);
}

void FTouchProcessorLayer::onTouchesMoved(const Touches& touches) {
    const ActivePerformers snapshot = _activePerformers;
    for (engine::Touch* touch : touches) {
        for (const ActivePerformer* active : snapshot) {
            // Touches are compared by id, so the event may bring a different object for the same
            // finger. The flag skips performers that an earlier handler in this loop has
            // cancelled.
            if (active->cancelled || active->touch->id() != touch->id()) continue;
            withHandler(*active, [touch](auto& handler, Node* node) { handler.touchMove(touch, node); });
        }
    }
}

void FTouchProcessorLayer::_offer(const ActivePerformers& candidates) {
    for (ActivePerformer* candidate : candidates) {
        // Refers to the live list, so a later candidate sees what earlier ones took. With A and B
        // offered one touch, A takes it first; B then finds A among the active performers and may
        // cancel it, leaving B as the holder.
        FTouchBeganData data(_activePerformers);
        for (const ActivePerformer* other : candidates) {
            if (other->touch == candidate->touch) data.performers.add(other->performer);
        }
        withHandler(*candidate, [&](auto& handler, Node* node) {
            // Added after touchBegan returns, so a cancel made inside that call cannot reach the
            // candidate itself.
            if (handler.touchBegan(candidate->touch, node, data)) _activePerformers.add(candidate);
        });
    }
}

void FTouchProcessorLayer::_endTouches(const Touches& touches, bool ended) {
    for (engine::Touch* touch : touches) {
        const auto holders = _matching([touch](const auto& active) { return active.touch->id() == touch->id(); });
        for (ActivePerformer* active : holders) {
            // Removal fails when an earlier holder's touchEnded has already cancelled this one,
            // which has then had its end. Holders leave one by one, so those still waiting count
            // as sharing the touch meanwhile.
            if (_activePerformers.removeItem(active)) reportEnd(*active, touch, ended);
        }
    }
}

FTouchProcessorLayer::ActivePerformers FTouchProcessorLayer::_matching(const Filter& filter) const {
    ActivePerformers matching;
    for (ActivePerformer* active : _activePerformers) {
        // Calling an empty std::function would throw, so an empty filter is taken to match
        // everything.
        if (!filter || filter(*active)) matching.add(active);
    }
    return matching;
}

FTouchProcessorLayer::FEPropertiesManagerObject FTouchProcessorLayer::FEPropertiesManagerObject::shared(
    "1111-0000-FTouchProcessorLayer");

void FTouchProcessorLayer::propertiesManagers(Managers& managers) {
    Layer::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
