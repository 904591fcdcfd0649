#pragma once

#include <map>

#include "App/game/DrawStrongLine.h"
#include "mod/core/FImage.h"
#include "mod/core/FObjectWrapper.h"

/// Sweeps a disc along a segment. The first disc is reported whole, and of each later one only its leading edge, so a
/// segment costs its length times the diameter.
class DrawBoldStrongLine : public DrawStrongLine {
public:
    /// Call before drawLine. The next disc is a first one again.
    void initializeRadius(int radius);

    void onPutPixel(const vec2_t<int>& centre) override;
    /// A pixel that the disc covers now and did not cover one step ago.
    virtual void onPutPixelBold(const vec2_t<int>& pixel) = 0;

private:
    /// The leading edge for one direction of step, relative to the disc's centre.
    struct DirectionMask : FObjectRef {
        FHeap<vec2_t<int>> offsets;
    };

    template <class Visit>
    void _forEachOffset(Visit visit) const;
    bool _isInDisc(vec2_t<int> offset) const;
    const DirectionMask& _leadingEdge(vec2_t<int> direction);

    int _radius = 0;
    FImage _disc;
    bool _isFirstPixel = true;
    vec2_t<int> _previous;
    std::map<vec2_t<int>, FObjectWrapper<DirectionMask>> _directions;
};
