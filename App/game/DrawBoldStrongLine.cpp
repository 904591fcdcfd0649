/*
 * Turns the pixel walk of drawLine into a stroke as wide as a disc. initializeRadius draws the
 * disc into a mask; onPutPixel then receives each centre and passes on the newly covered pixels,
 * using an edge that is worked out once per direction of step. The last centre is kept between
 * calls of drawLine, so joined segments continue one stroke.
 */
#include "App/game/DrawBoldStrongLine.h"

#include <cstdlib>
#include <utility>

void DrawBoldStrongLine::initializeRadius(int radius) {
    _radius = radius;
    _isFirstPixel = true;
    // The cached edges belong to the old radius.
    _directions.clear();

    _disc.alloc(2 * radius + 1, 2 * radius + 1, 1);
    // The largest whole number within (radius + 0.5) squared.
    const int reach = radius * radius + radius;
    uint8_t* cell = _disc.pixels.items;
    for (int y = -radius, rows = _disc.height; rows-- > 0; ++y) {
        for (int x = -radius; x <= radius; ++x) *cell++ = x * x + y * y <= reach;
    }
}

/// Visits the disc in reading order, which thereby becomes the order of the replay.
template <class Visit>
void DrawBoldStrongLine::_forEachOffset(Visit visit) const {
    const int radius = _radius;
    const uint8_t* cell = _disc.pixels.items;
    for (int y = -radius, rows = _disc.height; rows-- > 0; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (*cell++) visit(vec2_t<int>{x, y});
        }
    }
}

bool DrawBoldStrongLine::_isInDisc(vec2_t<int> offset) const {
    // The range checks come first because pixelAt must not be asked for a cell outside the mask.
    return std::abs(offset.x) <= _radius && std::abs(offset.y) <= _radius &&
           *_disc.pixelAt(offset.x + _radius, offset.y + _radius);
}

const DrawBoldStrongLine::DirectionMask& DrawBoldStrongLine::_leadingEdge(vec2_t<int> direction) {
    FObjectWrapper<DirectionMask>& mask = _directions[direction];
    if (!mask) {
        FHeap<vec2_t<int>>& offsets = mask.create()->offsets;
        offsets.resize(_disc.width + _disc.height, true);
        _forEachOffset([&](vec2_t<int> offset) {
            // The previous disc saw this pixel at offset + direction. For radius 2 and a step of
            // (1, 0), that leaves the last pixel of each row, 5 of 21.
            if (!_isInDisc(offset + direction)) offsets.add(offset);
        });
    }
    return *mask;
}

void DrawBoldStrongLine::onPutPixel(const vec2_t<int>& centre) {
    if (std::exchange(_isFirstPixel, false)) {
        _forEachOffset([&](vec2_t<int> offset) { onPutPixelBold(centre + offset); });
    } else {
        // A segment that starts where the last one ended gives the direction (0, 0), whose edge is
        // empty, so nothing is reported twice there.
        for (const vec2_t<int>& offset : _leadingEdge(centre - _previous).offsets) onPutPixelBold(centre + offset);
    }
    _previous = centre;
}
