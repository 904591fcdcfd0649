#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mod/engine/Touch.h"

namespace engine {

class Node;

/// Something that happened, known by its name. Derive from it to carry data.
class Event {
public:
    explicit Event(std::string name) : _name(std::move(name)) {}
    virtual ~Event() = default;

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

/// All the fingers that changed in the same way at the same moment.
class TouchEvent : public Event {
public:
    TouchEvent(TouchPhase phase, std::vector<Touch*> touches);

    const TouchPhase phase;
    const std::vector<Touch*> touches;
};

/// The GL context was lost and a new one made. Programs and recreatable textures are already rebuilt.
inline constexpr char kEventRendererRecreated[] = "event_renderer_recreated";
/// The director has switched to the next scene and released the old one.
inline constexpr char kEventSceneReplaced[] = "event_scene_replaced";

/// Delivers events to listeners, lowest priority number first and in order of arrival among equals. A listener may
/// add and remove listeners, itself included; one added during a dispatch does not hear that event.
class EventDispatcher {
public:
    using ListenerId = uint64_t;
    using Listener = std::function<void(Event&)>;

    /// Listens until it is removed.
    ListenerId addListener(std::string name, int priority, Listener listener);
    /// Listens, with priority 0, while the node is in the running scene, and goes with the node.
    ListenerId addListener(std::string name, Node& node, Listener listener);
    /// Hears every touch while the node is in the running scene, and goes with the node.
    ListenerId addTouchListener(Node& node, std::function<void(const TouchEvent&)> listener);
    void removeListener(ListenerId id);
    void removeListenersOf(const Node& node);

    void dispatch(Event& event);
    void dispatch(const std::string& name);

private:
    struct Entry {
        ListenerId id;
        std::string name;
        int priority;
        Node* node;
        Listener listener;
        bool removed = false;
    };

    ListenerId _add(std::string name, int priority, Node* node, Listener listener);
    void _removeIf(const std::function<bool(const Entry&)>& matches);

    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _lastId = 0;
};

}  // namespace engine
