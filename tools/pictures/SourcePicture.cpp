/*
 * Brings SVG, PNG and JPEG files to one form, opaque RGB of limited size. An SVG is rendered first
 * and then takes the same path as the others: decode, check, lay over white, shrink if too large.
 */
#include "tools/pictures/SourcePicture.h"

#include <cmath>
#include <new>

#include "mod/core/FImageResizer.h"
#include "mod/core/FUtils.h"
#include "tools/PackError.h"
#include "tools/PackFiles.h"
#include "tools/Svg.h"

namespace {

FImage overWhite(const FImage& source) {
    FImage rgb;
    if (!rgb.alloc(source.width, source.height, 3)) throw std::bad_alloc();
    const bool isGrey = source.channels == 1;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const unsigned char* pixel = source.pixelAt(x, y);
            const int alpha = source.channels == 4 ? pixel[3] : 255;
            for (int c = 0; c < 3; ++c) {
                // Black at alpha 128 gives 255 - 255 * 128 / 255 = 127; alpha 0 gives white and
                // 255 leaves the value as it is.
                rgb.pixelAt(x, y)[c] = static_cast<unsigned char>(255 - (255 - pixel[isGrey ? 0 : c]) * alpha / 255);
            }
        }
    }
    return rgb;
}

}  // namespace

FImage loadSourcePicture(const std::string& path) {
    const std::string file =
        FUtils::str_tolower(path).ends_with(".svg") ? renderSvgToFit(path, kFullSide) : readFile(path);
    FImage image;
    const int codec = image.load(reinterpret_cast<const unsigned char*>(file.data()), std::ssize(file));
    if (codec == 0 || image.isEmpty()) throw PackError(path, "not a whole SVG, 8-bit PNG or JPEG picture");
    // Has to come before overWhite, which would take the fourth channel for alpha.
    if (codec == FImage::JPEG::kCodecId && image.channels == 4) throw PackError(path, "CMYK: convert it to RGB first");
    // Enlarging would ripple the flat colours that the palette is to be made of.
    return scaledTo(overWhite(image), std::min(std::max(image.width, image.height), kFullSide));
}

// The picture must not be empty, as its long side is the divisor.
FImage scaledTo(const FImage& picture, int longSide) {
    const double factor = static_cast<double>(longSide) / std::max(picture.width, picture.height);
    if (factor == 1) return picture;
    // Rounding could bring a thin side to 0: 3000 by 1 at a long side of 1024 becomes 1024 by 1.
    const auto scaled = [factor](int side) { return std::max(static_cast<int>(std::lround(side * factor)), 1); };
    FImage result;
    if (!FImageResizer<>::resize(picture, scaled(picture.width), scaled(picture.height), result)) {
        throw std::bad_alloc();
    }
    return result;
}
