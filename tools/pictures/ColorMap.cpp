#include "tools/pictures/ColorMap.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tools/pictures/SourcePicture.h"

namespace {

/// Areas of fewer map pixels join a neighbour.
constexpr size_t kLeastArtworkArea = 5;
constexpr size_t kLeastPhotoArea = 40;
constexpr int kPhotoSmoothingPasses = 2;

class Ballot {
public:
    void vote(uint8_t index) { ++_votes[index]; }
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

/// The palette colour that most of the picture's pixels under a map pixel have exactly. The blend on the edge of two
/// areas may well be nearest to some third colour, and so gets no vote.
std::optional<uint8_t> commonestExactColor(const FImage& picture, const Palette& palette, const FImage& plane, int x,
                                           int y) {
    Ballot ballot;
    for (int row = y * picture.height / plane.height; row < (y + 1) * picture.height / plane.height; ++row) {
        for (int column = x * picture.width / plane.width; column < (x + 1) * picture.width / plane.width; ++column) {
            const auto found = std::ranges::find(palette.colors, rgbAt(picture, column, row));
            if (found != palette.colors.end()) ballot.vote(static_cast<uint8_t>(found - palette.colors.begin()));
        }
    }
    return ballot.winner();
}

FImage classify(const FImage& picture, const Palette& palette, int longSide) {
    const FImage averaged = scaledTo(picture, longSide);
    FImage plane;
    if (!plane.alloc(averaged.width, averaged.height, 1)) throw std::bad_alloc();
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            const auto exact = palette.isExact ? commonestExactColor(picture, palette, plane, x, y) : std::nullopt;
            *plane.pixelAt(x, y) = exact ? *exact : palette.nearestIndex(rgbAt(averaged, x, y));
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
    while (absorbSpecks(map.plane, palette.isExact ? kLeastArtworkArea : kLeastPhotoArea)) continue;
    map.colors = keepUsedColors(map.plane, palette.colors);
    return map;
}
