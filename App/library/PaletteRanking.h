#pragma once

#include <cstddef>
#include <vector>

#include "mod/core/FImageBuffer.h"

/// The colours of a picture's palette by how much of the picture they cover.
struct PaletteRanking {
    /// Every palette index, used or not: the most pixels first, the lower index first among equals.
    std::vector<int> indices;
    /// Some pixel names a colour that the palette lacks. Such pixels are not counted.
    bool hasStrayPixels = false;
};

/// The first channel of each pixel of `indexPlane` is its palette index.
PaletteRanking rankPalette(const FImageBuffer<>& indexPlane, size_t paletteSize);
