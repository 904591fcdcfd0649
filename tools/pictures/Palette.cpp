#include "tools/pictures/Palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>

#include "tools/pictures/SourcePicture.h"

namespace {

/// A colour that covers less of the picture than this is a blemish.
constexpr double kMinShare = 0.0001;
/// Flat artwork has its few colours, unmixed, on at least this share of its pixels.
constexpr double kFlatShare = 0.75;
/// Colours that differ by no more than this colorDistance, five levels a channel, are one colour to the eye.
constexpr int kSameColorDistance = 225;
/// Fewer than the most, so that a photo's areas are large enough to rub.
constexpr int kPhotoColors = 18;
constexpr int kPhotoSampleSide = 256;

/// How many pixels of each colour have that same colour to their left and above. Smoothed edges hardly do.
std::map<Rgb, int64_t> countUnmixedPixels(const FImage& picture) {
    std::map<Rgb, int64_t> counts;
    for (int y = 1; y < picture.height; ++y) {
        int64_t* count = nullptr;
        for (int x = 1; x < picture.width; ++x) {
            const Rgb color = rgbAt(picture, x, y);
            if (color != rgbAt(picture, x - 1, y)) {
                count = nullptr;
            } else if (color == rgbAt(picture, x, y - 1)) {
                if (!count) count = &counts[color];
                ++*count;
            }
        }
    }
    return counts;
}

/// Empty when the picture is not flat artwork of few enough colours.
std::vector<Rgb> flatColors(const FImage& picture) {
    const double area = static_cast<double>(picture.width) * picture.height;
    std::multimap<double, Rgb, std::greater<>> byShare;
    for (const auto& [color, count] : countUnmixedPixels(picture)) {
        if (const double share = static_cast<double>(count) / area; share >= kMinShare) byShare.emplace(share, color);
    }

    std::vector<Rgb> colors;
    double covered = 0;
    for (const auto& [share, color] : byShare) {
        // A JPEG file has patches of every flat colour that are a shade off.
        const auto looksTheSame = [color = color](Rgb kept) {
            return colorDistance(kept, color) <= kSameColorDistance;
        };
        if (std::ranges::any_of(colors, looksTheSame)) continue;
        colors.push_back(color);
        covered += share;
    }
    if (colors.size() > Palette::kMaxColors || covered < kFlatShare) colors.clear();
    std::ranges::sort(colors);
    return colors;
}

std::vector<Rgb> quantizedColors(const FImage& picture) {
    const FImage sample = scaledTo(picture, kPhotoSampleSide);
    std::vector<liq_color> pixels;
    for (const unsigned char* rgb = sample.pixels.begin(); rgb != sample.pixels.end(); rgb += 3) {
        pixels.push_back({rgb[0], rgb[1], rgb[2], 255});
    }

    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> settings(liq_attr_create(), liq_attr_destroy);
    liq_set_max_colors(settings.get(), kPhotoColors);
    const std::unique_ptr<liq_image, void (*)(liq_image*)> image(
        liq_image_create_rgba(settings.get(), pixels.data(), sample.width, sample.height, 0), liq_image_destroy);
    liq_result* result = nullptr;
    if (liq_image_quantize(image.get(), settings.get(), &result) != LIQ_OK) {
        throw std::runtime_error("error: no palette could be made");
    }
    const liq_palette palette = *liq_get_palette(result);
    liq_result_destroy(result);

    std::vector<Rgb> colors;
    for (const liq_color& color : std::span(palette.entries, palette.count)) {
        colors.push_back(color.r | color.g << 8 | color.b << 16);
    }
    return colors;
}

}  // namespace

int colorDistance(Rgb a, Rgb b) {
    const auto squared = [a, b](int shift) {
        const int difference = static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff);
        return difference * difference;
    };
    return 3 * squared(0) + 4 * squared(8) + 2 * squared(16);
}

Palette Palette::of(const FImage& picture) {
    std::vector<Rgb> flat = flatColors(picture);
    return flat.empty() ? Palette{quantizedColors(picture), false} : Palette{std::move(flat), true};
}

uint8_t Palette::nearestIndex(Rgb color) const {
    const auto nearest = std::ranges::min_element(colors, {}, [color](Rgb own) { return colorDistance(own, color); });
    return static_cast<uint8_t>(nearest - colors.begin());
}
