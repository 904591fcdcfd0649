/*
 * Resolves names through the index that the whole pass shares.
 */
#include "mod/ftarvo/layout/LayoutExpressionNodeProcessor.h"

#include "mod/engine/Node.h"
#include "mod/ftarvo/layout/LayoutLoopProcessor.h"

engine::Node* LayoutExpressionNodeProcessor::child(const std::string& name) const {
    if (!node) return nullptr;
    engine::Node* parent = node->parent();
    // Excluding `node` keeps it from finding itself under its own name.
    engine::Node* sibling = parent ? loopProcessor.childNamed(parent, name, node) : nullptr;
    return sibling ? sibling : loopProcessor.childNamed(node, name, nullptr);
}
