#pragma once

#include <functional>

#include "mod/core/FVec.h"

/// The screen's safe-area insets for the anchor layout, in points. The platform is asked at most once between two
/// calls of reset(). Main thread only.
class FLayoutWeakEdge {
public:
    using Edge = std::function<float()>;

    FLayoutWeakEdge() = default;
    FLayoutWeakEdge(const FLayoutWeakEdge&) = delete;
    FLayoutWeakEdge& operator=(const FLayoutWeakEdge&) = delete;
    virtual ~FLayoutWeakEdge() = default;

    /// Makes the four functions below, the first time it is called.
    void initialize();

    /// The left, bottom, right and top insets.
    const vec4_t<float>& edge();

    void reset() { _isCached = false; }

    Edge left;
    Edge right;
    Edge bottom;
    Edge top;

private:
    bool _isCached = false;
    vec4_t<float> _insets;
};
