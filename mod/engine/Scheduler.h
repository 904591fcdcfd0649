#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "mod/engine/Object.h"

namespace engine {

class Node;

/// Hands out the time of each frame: first to posted functions, then to actions, node updates and scheduled
/// callbacks. What is added during a frame gets its first turn no later than the next.
class Scheduler {
public:
    /// Calls `callback` with the frame time every frame. `target` and `key` only name it; a callback of the same
    /// name is replaced.
    void schedule(const void* target, const std::string& key, std::function<void(float)> callback);
    void unschedule(const void* target, const std::string& key);

    /// Runs `function` once, at the start of the next frame. May be called from any thread.
    void post(std::function<void()> function);

    void tick(float dt);
    /// Drops the posted functions and scheduled callbacks.
    void clear();

private:
    friend class Node;

    struct Callback {
        const void* target;
        std::string key;
        std::function<void(float)> function;
        bool removed = false;
    };

    void _addNode(Node& node);
    void _removeNode(Node& node);
    void _compactNodes();
    std::vector<std::function<void()>> _takePosted();
    void _tickNodes(float dt);

    /// The running nodes that have actions or want updates; null where one has left. Not held.
    std::vector<Node*> _nodes;
    std::vector<std::shared_ptr<Callback>> _callbacks;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

}  // namespace engine
