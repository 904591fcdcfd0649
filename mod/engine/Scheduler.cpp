/*
 * Runs each frame's work in a fixed order and tolerates changes made by the work itself. Posted
 * functions are swapped out under the lock and run without it; node slots are nulled, not erased,
 * until the next tick; callbacks run from a copy. Only post may be called from other threads, as
 * nothing else is locked.
 */
#include "mod/engine/Scheduler.h"

#include <algorithm>

#include "mod/engine/Node.h"

namespace engine {

void Scheduler::schedule(const void* target, const std::string& key, std::function<void(float)> callback) {
    // Replacing a callback also moves it to the end of the order.
    unschedule(target, key);
    _callbacks.push_back(std::make_shared<Callback>(Callback{target, key, std::move(callback)}));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    const auto found = std::ranges::find_if(
        _callbacks, [&](const auto& callback) { return callback->target == target && callback->key == key; });
    if (found == _callbacks.end()) return;
    // Keeps the function alive until the erase is done, so that destructors of what it captured
    // cannot reach the vector halfway through.
    const std::shared_ptr<Callback> held = *found;
    held->removed = true;
    _callbacks.erase(found);
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(function));
}

void Scheduler::tick(float dt) {
    for (const auto& function : _takePosted()) function();
    _tickNodes(dt);
    for (const auto& callback : std::vector(_callbacks)) {
        // The copy still lists callbacks that an earlier one has just unscheduled; the flag stops
        // them.
        if (!callback->removed) callback->function(dt);
    }
}

void Scheduler::clear() {
    _takePosted();
    for (const auto& callback : std::exchange(_callbacks, {})) callback->removed = true;
}

std::vector<std::function<void()>> Scheduler::_takePosted() {
    const std::lock_guard lock(_postedMutex);
    return std::exchange(_posted, {});
}

void Scheduler::_tickNodes(float dt) {
    _compactNodes();
    // Nodes added during the loops lie beyond this count and wait for the next frame. All actions
    // step before the first update.
    const size_t count = _nodes.size();
    for (size_t i = 0; i < count; ++i) {
        if (const FObjectWrapper<Node> node = _nodes[i]) node->_stepActions(dt);
    }
    for (size_t i = 0; i < count; ++i) {
        // Holds the node, which might otherwise be destroyed within its own update.
        const FObjectWrapper<Node> node = _nodes[i];
        if (node && node->_wantsUpdates) node->update(dt);
    }
}

void Scheduler::_addNode(Node& node) {
    node._schedulerSlot = std::ssize(_nodes);
    _nodes.push_back(&node);
}

void Scheduler::_removeNode(Node& node) {
    // Erasing here would shift the slots of other nodes, perhaps in the middle of _tickNodes.
    _nodes[std::exchange(node._schedulerSlot, -1)] = nullptr;
}

void Scheduler::_compactNodes() {
    if (std::erase(_nodes, nullptr) == 0) return;
    // With the middle one of three slots empty, the third node moves from slot 2 to 1 and must be
    // told.
    for (int64_t slot = 0; slot < std::ssize(_nodes); ++slot) _nodes[slot]->_schedulerSlot = slot;
}

}  // namespace engine
