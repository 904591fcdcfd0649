#pragma once

#include "mod/core/FVec.h"

/// Walks the pixels of a straight segment, each a neighbour of the one before, sideways or diagonally.
class DrawStrongLine {
public:
    virtual void onPutPixel(const vec2_t<int>& pixel) = 0;
    virtual ~DrawStrongLine() = default;

    /// Calls onPutPixel for every pixel, starting with `from` and ending with `to`.
    void drawLine(const vec2_t<int>& from, const vec2_t<int>& to);
};
