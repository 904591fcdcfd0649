#pragma once

#include "mod/core/FObjectWrapper.h"
#include "mod/engine/FComponent.h"

/// Points at a node without keeping it alive, and reads as null once the node is gone. Main thread only.
class FWeakNode {
public:
    FWeakNode& operator=(engine::Node* node);

    engine::Node* get() const { return _link ? _link->node : nullptr; }

private:
    /// A component on the node: the node clears a component's pointer when it dies.
    FObjectWrapper<FComponent> _link;
};
