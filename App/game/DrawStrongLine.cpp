/*
 * Walks a segment with Bresenham's integer error term and hands each pixel to the subclass.
 */
#include "App/game/DrawStrongLine.h"

#include <cstdlib>

void DrawStrongLine::drawLine(const vec2_t<int>& from, const vec2_t<int>& to) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const vec2_t<int> step{from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1};

    vec2_t<int> pixel = from;
    onPutPixel(pixel);
    for (int error = dx + dy; pixel != to;) {
        // Both tests use this one value, so a step can be diagonal. From (0, 0) to (2, 1) the
        // error starts at 1 and the walk visits (1, 1), then (2, 1). Equal ends never enter the
        // loop and give one pixel.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            pixel.x += step.x;
            error += dy;
        }
        if (doubled <= dx) {
            pixel.y += step.y;
            error += dx;
        }
        onPutPixel(pixel);
    }
}
