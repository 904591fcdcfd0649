#pragma once

#include <cstdint>
#include <vector>

#include "mod/core/FImage.h"

/// 24 bits, red in the low byte.
using Rgb = uint32_t;

inline Rgb rgbAt(const FImage& picture, int x, int y) {
    const unsigned char* pixel = picture.pixelAt(x, y);
    return pixel[0] | pixel[1] << 8 | pixel[2] << 16;
}

/// Grows with how different two colours look.
int colorDistance(Rgb a, Rgb b);

/// The colours that the player is given for a picture.
struct Palette {
    static constexpr size_t kMaxColors = 24;

    std::vector<Rgb> colors;
    /// The picture is made of exactly these colours, its edges aside. Otherwise they only come close, as for a photo.
    bool isExact = false;

    /// The palette of an RGB picture: never empty.
    static Palette of(const FImage& picture);

    uint8_t nearestIndex(Rgb color) const;
};
