#include "mod/core/FDynamicAtlas.h"

#include <algorithm>

void FDynamicAtlas::start(int width, int height) {
    used = {};
    size = {width, height};
    _freeByWidth.clear();
    _addFree({0, 0, width, height});
}

bool FDynamicAtlas::insert(const vec2_t<int>& rectSize, vec2_t<int>& position) {
    const auto [width, height] = rectSize;
    const auto isHighEnough = [&rectSize](const vec4_t<int>& rect) { return rect.h >= rectSize.y; };
    for (auto group = _freeByWidth.lower_bound(width); group != _freeByWidth.end(); ++group) {
        std::vector<vec4_t<int>>& rects = group->second;
        const auto chosen = std::ranges::find_if(rects, isHighEnough);
        if (chosen == rects.end()) continue;

        const vec4_t<int> space = *chosen;
        rects.erase(chosen);
        if (rects.empty()) _freeByWidth.erase(group);
        _addFree({space.x, space.y + height, width, space.h - height});
        _addFree({space.x + width, space.y, space.w - width, space.h});

        position = {space.x, space.y};
        used = {std::max(used.x, space.x + width), std::max(used.y, space.y + height)};
        return true;
    }
    return false;
}

void FDynamicAtlas::_addFree(const vec4_t<int>& rect) {
    _freeByWidth[rect.w].push_back(rect);
}
