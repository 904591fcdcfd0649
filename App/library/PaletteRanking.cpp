/*
 * Counts the pixels of each index in one pass, sorts the palette's indices by those counts, and
 * then looks for counts that lie beyond the palette.
 */
#include "App/library/PaletteRanking.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>

namespace {

constexpr size_t kIndexValues = 256;

}  // namespace

PaletteRanking rankPalette(const FImageBuffer<>& indexPlane, size_t paletteSize) {
    // A palette of 10 still gets 256 counters, so a pixel with index 200 is counted in a slot of
    // its own instead of past the end.
    std::vector<int64_t> pixelCounts(std::max(paletteSize, kIndexValues));
    const auto bytes = indexPlane.pixels.span();
    const auto pixelSize = static_cast<size_t>(indexPlane.channels);
    for (size_t i = 0; i < bytes.size(); i += pixelSize) ++pixelCounts[bytes[i]];

    PaletteRanking ranking;
    ranking.indices.resize(paletteSize);
    std::iota(ranking.indices.begin(), ranking.indices.end(), 0);
    std::ranges::stable_sort(ranking.indices, std::greater(), [&](int index) { return pixelCounts[index]; });
    // With 10 colours, a count above 0 in slots 10 to 255 is a stray.
    ranking.hasStrayPixels = std::any_of(pixelCounts.begin() + std::ssize(ranking.indices), pixelCounts.end(),
                                         [](int64_t count) { return count > 0; });
    return ranking;
}
