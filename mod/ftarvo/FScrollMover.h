#pragma once

#include <vector>

#include "mod/ftarvo/FScrollCtrl.h"

/// The node that carries a scroll list's item nodes. It draws the visible ones without looking at the thousands that
/// a long list has hidden.
class FScrollMover : public engine::Node {
public:
    /// The list's own record of its visible items; null once the list is gone.
    const std::vector<FScrollCtrl::Item*>* visibleItems = nullptr;
    /// How many children belong to items. With any other child, the mover is drawn like a plain node.
    size_t itemNodeCount = 0;

protected:
    void drawSubtree(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t flags) override;

private:
    /// Held, because drawing a row may change the list. Kept between frames only for its memory.
    std::vector<FObjectWrapper<Node>> _drawOrder;
};
