#include "mod/engine/ClippingRectangleNode.h"

#include "mod/engine/Renderer.h"

namespace engine {

void ClippingRectangleNode::drawSubtree(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    renderer.pushClip(_region, transform);
    Node::drawSubtree(renderer, transform, flags);
    renderer.popClip();
}

}  // namespace engine
