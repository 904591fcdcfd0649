#include "mod/ftarvo/FScrollMover.h"

#include <algorithm>

void FScrollMover::drawSubtree(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t flags) {
    const bool carriesOnlyItems = visibleItems && children().size() == itemNodeCount && fComponents().empty();
    if (!carriesOnlyItems) return Node::drawSubtree(renderer, transform, flags);

    for (const FScrollCtrl::Item* item : *visibleItems) {
        if (!item->node()) continue;
        const auto place = std::ranges::upper_bound(_drawOrder, item->node()->localZOrder(), {},
                                                    [](const Node* child) { return child->localZOrder(); });
        _drawOrder.emplace(place, item->node());
    }
    for (Node* child : _drawOrder) {
        if (child->parent() == this) child->visit(renderer, transform, flags);
    }
    _drawOrder.clear();
}
