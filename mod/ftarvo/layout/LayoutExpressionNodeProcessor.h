#pragma once

#include <string>

#include "mod/core/FObjectRef.h"

namespace engine {
class Node;
}
class LayoutLoopProcessor;

/// The context of one node in one pass of the constraint layout.
class LayoutExpressionNodeProcessor : public FObjectRef {
public:
    /// `node` is null for the root's level.
    LayoutExpressionNodeProcessor(LayoutLoopProcessor& loopProcessor, engine::Node* node)
        : loopProcessor(loopProcessor), node(node) {}

    /// The node that `name` means in this node's expressions: the first sibling of that name, else the first child,
    /// else null.
    engine::Node* child(const std::string& name) const;

    LayoutLoopProcessor& loopProcessor;
    engine::Node* const node;

    /// How far from each edge of the node the child reaches that was last placed from that edge.
    float boundLeft = 0;
    float boundBottom = 0;
    float boundRight = 0;
    float boundTop = 0;
};
