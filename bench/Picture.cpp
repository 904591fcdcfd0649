/*
 * Draws one synthetic picture with Cairo, in its colours and again as a map of palette indices,
 * and packs both with the palette. The two drawings match although their sizes may differ, because
 * drawDiscs repeats the same random sequence and works in coordinates from 0 to 1, which render
 * scales to the side it is given.
 */
#include "bench/Picture.h"

#include <cairo.h>

#include <cstring>
#include <numbers>
#include <random>

namespace Picture {

namespace {

/// As many as make a file about as large as those of the game's own pictures.
constexpr int kDiscs = 400;
constexpr double kSmallestRadius = 0.01;
constexpr double kLargestRadius = 0.07;
constexpr int kCairoPixelSize = 4;

enum class Layer { Colors, Indices };

Rgb colorOf(int index) {
    constexpr Rgb kSky = 0xf0d8a8;
    constexpr Rgb kScatter = 0x9e3779;
    // Index 1 gives 0xf0d8a8 + 0x9e3779 = 0x18f1021, cut to 0x8f1021. The step is odd, so no
    // colour repeats within the palette.
    return (kSky + index * kScatter) & 0xffffff;
}

void drawDiscs(cairo_t* cairo, Layer layer, double skyShare) {
    const auto choose = [&](int index) {
        // An index is below 24, so as a colour it lies in the blue byte alone, the one that render
        // copies for a single channel.
        const Rgb value = layer == Layer::Colors ? colorOf(index) : index;
        // Cairo keeps blue first in memory, where an FImage has red.
        cairo_set_source_rgb(cairo, (value >> 16) / 255.0, (value >> 8 & 0xff) / 255.0, (value & 0xff) / 255.0);
    };
    choose(0);
    cairo_paint(cairo);
    // The clip keeps a disc whose centre is just below the sky from reaching up into it.
    cairo_rectangle(cairo, 0, skyShare, 1, 1);
    cairo_clip(cairo);
    // A smoothed edge would mix two indices into a third, which stands for an unrelated colour.
    if (layer == Layer::Indices) cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);

    // The default seed is the same at each call. Seeding it otherwise would part the map from the
    // colours.
    std::minstd_rand random;
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int disc = 0; disc < kDiscs; ++disc) {
        const double x = between(0, 1);
        const double y = between(skyShare, 1);
        choose(disc % kColors);
        cairo_arc(cairo, x, y, between(kSmallestRadius, kLargestRadius), 0, 2 * std::numbers::pi);
        cairo_fill(cairo);
    }
}

EncodedImage render(Layer layer, int side, double skyShare) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, side, side);
    drawDiscs(cairo, layer, skyShare);
    cairo_destroy(cairo);

    FImage image;
    image.alloc(side, side, layer == Layer::Colors ? 3 : 1);
    const uint8_t* drawn = cairo_image_surface_get_data(surface);
    // The pixels are read as one run, without a stride, because Cairo's rows need no padding at
    // four bytes a pixel.
    for (int pixel = 0; pixel < side * side; ++pixel) {
        std::memcpy(image.pixels.items + pixel * image.channels, drawn + pixel * kCairoPixelSize, image.channels);
    }
    cairo_surface_destroy(surface);
    return EncodedImage::png(image);
}

Container pack(EncodedImage colors, int mapSide, double skyShare) {
    Container container{.metadata = Json::objectValue,
                        .mainImage = std::move(colors),
                        .plane = render(Layer::Indices, mapSide, skyShare)};
    for (int index = 0; index < kColors; ++index) container.palette.push_back(colorOf(index));
    return container;
}

}  // namespace

Container discs() {
    return pack(render(Layer::Colors, kSide, 0), kUsualMap, 0);
}

Container meadow(int mapSide) {
    // Rendered at the first call and copied after that, since the colours do not depend on
    // mapSide.
    static const EncodedImage colors = render(Layer::Colors, kSide, kSkyShare);
    return pack(colors, mapSide, kSkyShare);
}

}  // namespace Picture
