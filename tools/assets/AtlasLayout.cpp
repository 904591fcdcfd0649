/*
 * Gives some pictures a page of exactly their own size, then packs the rest page after page until
 * none waits. The pages keep pointers to the caller's pictures, so that vector must outlive them
 * and must not be resized.
 */
#include "tools/assets/AtlasLayout.h"

#include <algorithm>

#include "mod/core/FDynamicAtlas.h"

namespace {

/// Every device takes textures of this size.
constexpr int kPageSide = 2048;
constexpr int kLargestSharedSide = kPageSide / 2;
constexpr int kGutter = kAtlasDensity;

vec2_t<int> sizeOf(const Artwork& artwork) {
    return {artwork.image.width, artwork.image.height};
}

bool needsOwnPage(const Artwork& artwork) {
    // A shared page has one density for all its pictures.
    return artwork.source->ownDensity > 0 || std::max(artwork.image.width, artwork.image.height) > kLargestSharedSide;
}

/// Takes from `waiting` what fits on one page.
AtlasPage fillPage(std::vector<const Artwork*>& waiting, size_t number) {
    AtlasPage page{"atlas@" + std::to_string(number), kAtlasDensity, kGutter, {}, {}};
    const vec2_t<int> margin{kGutter, kGutter};
    FDynamicAtlas space;
    space.start(kPageSide, kPageSide);
    std::vector<const Artwork*> left;
    for (const Artwork* artwork : waiting) {
        vec2_t<int> corner;
        // The gutter is reserved on both sides: a 30 by 60 picture takes 36 by 66, and its pixels
        // start 3 in from the corner.
        if (space.insert(sizeOf(*artwork) + margin * 2, corner)) {
            page.items.push_back({artwork, corner + margin});
        } else {
            left.push_back(artwork);
        }
    }
    page.size = space.used;
    waiting = left;
    return page;
}

}  // namespace

std::vector<AtlasPage> layOutPages(const std::vector<Artwork>& artworks) {
    std::vector<AtlasPage> pages;
    std::vector<const Artwork*> waiting;
    for (const Artwork& artwork : artworks) {
        if (needsOwnPage(artwork)) {
            pages.push_back({artwork.source->name + "@own", artwork.density, 0, sizeOf(artwork), {{&artwork, {}}}});
        } else {
            waiting.push_back(&artwork);
        }
    }
    // The space is cut into columns, each as wide as the first picture in it.
    std::ranges::stable_sort(waiting, std::greater(), [](const Artwork* artwork) { return sizeOf(*artwork); });
    // This ends only if each page takes a picture. With its gutters one measures at most 1024 + 2
    // * 3 = 1030 a side, against 2048.
    for (size_t number = 0; !waiting.empty(); ++number) pages.push_back(fillPage(waiting, number));
    return pages;
}
