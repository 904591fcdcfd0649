#pragma once

#include "tools/pictures/Palette.h"

/// Which palette colour the player rubs where. Every colour is used, and no area is too small to be found.
struct ColorMap {
    /// One index into `colors` a pixel.
    FImage plane;
    std::vector<Rgb> colors;

    /// Maps an RGB picture at a resolution of its own: `longSide` pixels along its long side.
    static ColorMap of(const FImage& picture, const Palette& palette, int longSide);
};
