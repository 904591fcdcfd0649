/*
 * Anchors the weak pointer to an empty component on the node itself.
 */
#include "mod/ftarvo/FWeakNode.h"

#include "mod/engine/Node.h"

namespace {

class Link final : public FComponent {};

}  // namespace

FWeakNode& FWeakNode::operator=(engine::Node* node) {
    _link.set(node ? node->fRequireComponent<Link>() : nullptr);
    return *this;
}
