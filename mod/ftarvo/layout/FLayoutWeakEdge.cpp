/*
 * Fetches the safe-area insets on first use and caches them, so that the four edge functions share
 * one platform call until reset().
 */
#include "mod/ftarvo/layout/FLayoutWeakEdge.h"

#include "mod/ftarvo/FPlatform.h"

void FLayoutWeakEdge::initialize() {
    if (left) return;
    left = [this] { return edge().x; };
    bottom = [this] { return edge().y; };
    right = [this] { return edge().w; };
    top = [this] { return edge().h; };
}

const vec4_t<float>& FLayoutWeakEdge::edge() {
    if (!_isCached) {
        _insets = FPlatform::getSafeArea();
        _isCached = true;
    }
    return _insets;
}
