#pragma once

#include <vector>

#include "mod/core/FImage.h"
#include "tools/assets/AssetSources.h"

/// Pixels per point of the artwork on shared atlases.
inline constexpr int kAtlasDensity = 3;

/// A rendered picture, with premultiplied alpha and a size of whole points.
struct Artwork {
    const AssetSource* source = nullptr;
    int density = kAtlasDensity;
    FImage image;
};

/// One image file and the pictures on it. All lengths are pixels, and whole points: the player can then average the
/// image down to any whole density without mixing neighbours.
struct AtlasPage {
    struct Item {
        const Artwork* artwork;
        vec2_t<int> position;
    };

    std::string name;
    int density = kAtlasDensity;
    /// The frame around each picture that repeats its edge, so that filtering there meets nothing foreign.
    int gutter = 0;
    vec2_t<int> size;
    std::vector<Item> items;
};

/// Small pictures share pages. A large one, and one that asks for it, fills a page of its own. Pictures are neither
/// trimmed nor turned, which keeps stretching and nine-slicing simple. The pages point into `artworks`.
std::vector<AtlasPage> layOutPages(const std::vector<Artwork>& artworks);
