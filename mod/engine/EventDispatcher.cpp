#include "mod/engine/EventDispatcher.h"

#include <algorithm>

#include "mod/engine/Node.h"

namespace engine {

namespace {

constexpr char kEventTouches[] = "event_touches";

}  // namespace

TouchEvent::TouchEvent(TouchPhase phase, std::vector<Touch*> touches)
    : Event(kEventTouches), phase(phase), touches(std::move(touches)) {}

EventDispatcher::ListenerId EventDispatcher::addListener(std::string name, int priority, Listener listener) {
    return _add(std::move(name), priority, nullptr, std::move(listener));
}

EventDispatcher::ListenerId EventDispatcher::addListener(std::string name, Node& node, Listener listener) {
    node._hasListeners = true;
    return _add(std::move(name), 0, &node, std::move(listener));
}

EventDispatcher::ListenerId EventDispatcher::addTouchListener(Node& node,
                                                              std::function<void(const TouchEvent&)> listener) {
    return addListener(kEventTouches, node, [listener = std::move(listener)](Event& event) {
        if (const auto* touches = dynamic_cast<const TouchEvent*>(&event)) listener(*touches);
    });
}

void EventDispatcher::removeListener(ListenerId id) {
    _removeIf([id](const Entry& entry) { return entry.id == id; });
}

void EventDispatcher::removeListenersOf(const Node& node) {
    _removeIf([&node](const Entry& entry) { return entry.node == &node; });
}

void EventDispatcher::dispatch(Event& event) {
    for (const auto& entry : std::vector(_entries)) {
        if (entry->removed || entry->name != event.name() || (entry->node && !entry->node->isRunning())) continue;
        const FObjectWrapper<Node> held = entry->node;
        entry->listener(event);
    }
}

void EventDispatcher::dispatch(const std::string& name) {
    Event event(name);
    dispatch(event);
}

EventDispatcher::ListenerId EventDispatcher::_add(std::string name, int priority, Node* node, Listener listener) {
    const auto place = std::ranges::upper_bound(_entries, priority, {}, &Entry::priority);
    _entries.insert(place,
                    std::make_shared<Entry>(Entry{++_lastId, std::move(name), priority, node, std::move(listener)}));
    return _lastId;
}

void EventDispatcher::_removeIf(const std::function<bool(const Entry&)>& matches) {
    // The copy keeps the closures until the list is whole again: destroying one may remove other listeners.
    const auto entries = _entries;
    std::erase_if(_entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
}

}  // namespace engine
