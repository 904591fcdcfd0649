#pragma once

#include <map>
#include <vector>

#include "mod/core/FObjectRef.h"
#include "mod/core/FVec.h"

/// Finds places for rectangles in an atlas of fixed size, one after another, never moving one that is placed.
class FDynamicAtlas : public FObjectRef {
public:
    /// Forgets every placement and begins an empty atlas.
    void start(int width, int height);

    /// Takes the narrowest free space that fits, the oldest among equals, and stores its top-left corner in
    /// `position`. False, with nothing changed, when there is none.
    bool insert(const vec2_t<int>& rectSize, vec2_t<int>& position);

    /// The largest right and bottom edges placed so far.
    vec2_t<int> used;
    vec2_t<int> size;

private:
    void _addFree(const vec4_t<int>& rect);

    std::map<int, std::vector<vec4_t<int>>> _freeByWidth;
};
