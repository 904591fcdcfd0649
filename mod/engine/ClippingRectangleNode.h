#pragma once

#include "mod/engine/Node.h"

namespace engine {

/// Shows its subtree only inside a rectangle, and inside those of the clipping nodes above it. The rectangle stays
/// upright: a turned node clips to its bounding box.
class ClippingRectangleNode : public Node {
public:
    /// In the node's own space.
    void setClippingRegion(const Rect& region) { _region = region; }

protected:
    void drawSubtree(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

private:
    Rect _region;
};

}  // namespace engine
