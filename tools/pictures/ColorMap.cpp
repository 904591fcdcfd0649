#include "tools/pictures/ColorMap.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tools/pictures/SourcePicture.h"

namespace {

/// Areas of fewer map pixels join a neighbour.
constexpr size_t kMinArtworkArea = 5;
constexpr size_t kMinPhotoArea = 40;
constexpr int kPhotoSmoothingPasses = 2;
/// How far from an edge, in pixels of the picture, smoothing and compression may have disturbed the colours.
constexpr int kWidestBlur = 16;

class Ballot {
public:
    void vote(uint8_t index) { ++_votes[index]; }
    bool has(size_t index) const { return _votes[index] > 0; }
    std::optional<uint8_t> winner() const {
        const auto most = std::ranges::max_element(_votes);
        return *most > 0 ? std::optional(static_cast<uint8_t>(most - _votes.begin())) : std::nullopt;
    }

private:
    std::array<int, Palette::kMaxColors> _votes{};
};

/// Calls `visit(x, y)` for the pixel and those of its eight neighbours that lie in the plane.
template <class Visit>
void forEachAround(const FImage& plane, int x, int y, Visit visit) {
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, plane.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, plane.width - 1); ++column) visit(column, row);
    }
}

/// One vote for each pixel of `area`, and of a margin around it, that has a palette colour exactly.
Ballot countExactColors(const FImage& picture, const Palette& palette, const vec4_t<int>& area, int margin) {
    Ballot ballot;
    for (int y = std::max(area.y - margin, 0); y < std::min(area.y + area.h + margin, picture.height); ++y) {
        for (int x = std::max(area.x - margin, 0); x < std::min(area.x + area.w + margin, picture.width); ++x) {
            const auto found = std::ranges::find(palette.colors, rgbAt(picture, x, y));
            if (found != palette.colors.end()) ballot.vote(static_cast<uint8_t>(found - palette.colors.begin()));
        }
    }
    return ballot;
}

/// The palette colour for an area of flat artwork. The blend on an edge may well be nearest to some third colour, so
/// the pixels that are no blend decide: those in the area, or else those around it.
uint8_t flatColorOf(const FImage& picture, const Palette& palette, const vec4_t<int>& area, Rgb average) {
    if (const auto commonest = countExactColors(picture, palette, area, 0).winner()) return *commonest;

    const uint8_t nearest = palette.nearestIndex(average);
    for (int margin = 1; margin <= kWidestBlur; margin *= 2) {
        const Ballot around = countExactColors(picture, palette, area, margin);
        if (around.has(nearest)) break;
        std::vector<uint8_t> sides;
        for (size_t i = 0; i < palette.colors.size(); ++i) {
            if (const auto index = static_cast<uint8_t>(i); around.has(index)) sides.push_back(index);
        }
        if (sides.size() < 2) continue;
        return std::ranges::min(sides, {}, [&](uint8_t side) { return colorDistance(palette.colors[side], average); });
    }
    return nearest;
}

/// The picture's pixels under a map pixel. There may be none when the picture is the smaller of the two.
vec4_t<int> areaUnder(const FImage& picture, const FImage& plane, int x, int y) {
    const int left = x * picture.width / plane.width;
    const int top = y * picture.height / plane.height;
    return {left, top, (x + 1) * picture.width / plane.width - left, (y + 1) * picture.height / plane.height - top};
}

FImage classify(const FImage& picture, const Palette& palette, int longSide) {
    const FImage averaged = scaledTo(picture, longSide);
    FImage plane;
    if (!plane.alloc(averaged.width, averaged.height, 1)) throw std::bad_alloc();
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            const Rgb average = rgbAt(averaged, x, y);
            *plane.pixelAt(x, y) = palette.isExact
                                       ? flatColorOf(picture, palette, areaUnder(picture, plane, x, y), average)
                                       : palette.nearestIndex(average);
        }
    }
    return plane;
}

void smooth(FImage& plane) {
    const FImage before = plane;
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            Ballot ballot;
            ballot.vote(*before.pixelAt(x, y));
            forEachAround(before, x, y, [&](int column, int row) { ballot.vote(*before.pixelAt(column, row)); });
            *plane.pixelAt(x, y) = ballot.winner().value_or(0);
        }
    }
}

/// Pixels of one colour that touch, and the colours along their border.
struct Area {
    std::vector<vec2_t<int>> pixels;
    Ballot neighbours;
};

Area floodArea(const FImage& plane, vec2_t<int> start, std::vector<bool>& seen) {
    const uint8_t index = *plane.pixelAt(start.x, start.y);
    Area area;
    const auto reach = [&](int x, int y) {
        auto isSeen = seen[static_cast<size_t>(y) * plane.width + x];
        if (*plane.pixelAt(x, y) != index) {
            area.neighbours.vote(*plane.pixelAt(x, y));
        } else if (!isSeen) {
            isSeen = true;
            area.pixels.push_back({x, y});
        }
    };
    reach(start.x, start.y);
    for (size_t i = 0; i < area.pixels.size(); ++i) forEachAround(plane, area.pixels[i].x, area.pixels[i].y, reach);
    return area;
}

/// False when there was none left.
bool absorbSpecks(FImage& plane, size_t leastArea) {
    bool changed = false;
    std::vector<bool> seen(plane.pixels.count);
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            if (seen[static_cast<size_t>(y) * plane.width + x]) continue;
            const Area area = floodArea(plane, {x, y}, seen);
            const std::optional<uint8_t> neighbour = area.neighbours.winner();
            if (area.pixels.size() >= leastArea || !neighbour) continue;
            for (const vec2_t<int>& pixel : area.pixels) *plane.pixelAt(pixel.x, pixel.y) = *neighbour;
            changed = true;
        }
    }
    return changed;
}

/// Renumbers the plane so that it counts only the colours it uses, and answers those.
std::vector<Rgb> keepUsedColors(FImage& plane, const std::vector<Rgb>& colors) {
    std::vector<Rgb> used;
    std::array<std::optional<uint8_t>, Palette::kMaxColors> newIndex;
    for (unsigned char& index : plane.pixels) {
        if (!newIndex[index]) {
            newIndex[index] = static_cast<uint8_t>(used.size());
            used.push_back(colors[index]);
        }
        index = newIndex[index].value_or(0);
    }
    return used;
}

}  // namespace

ColorMap ColorMap::of(const FImage& picture, const Palette& palette, int longSide) {
    ColorMap map;
    map.plane = classify(picture, palette, longSide);
    for (int pass = 0; !palette.isExact && pass < kPhotoSmoothingPasses; ++pass) smooth(map.plane);
    // Each absorption joins two areas, so this ends.
    while (absorbSpecks(map.plane, palette.isExact ? kMinArtworkArea : kMinPhotoArea)) continue;
    map.colors = keepUsedColors(map.plane, palette.colors);
    return map;
}
