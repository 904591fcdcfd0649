/*
 * Makes the banded test picture and judges the progress and replay maps that come from painting
 * it. All of it rests on one table of band edges, from which a pixel's band, the painted share and
 * the expected map values are derived.
 */
#include "tests/durability/BandPicture.h"

#include <algorithm>

#include "tests/support/Containers.h"

namespace BandPicture {
namespace {

constexpr int kEdges[kBands + 1] = {0, 18, 34, 48, 60};
constexpr int kWidth = kEdges[kBands];
constexpr int kHeight = 40;

int bandAt(long long pixel) {
    // The remainder is the column. Column 18 lies on an edge and belongs to the band it opens: the
    // first edge above it is 34, at index 2, so the band is 1.
    return static_cast<int>(std::ranges::upper_bound(kEdges, pixel % kWidth) - kEdges - 1);
}

bool hasMapSize(const FImage& image) {
    return image.width == kWidth && image.height == kHeight && image.channels == 1;
}

}  // namespace

std::string container() {
    FImage plane = filledImage(kWidth, kHeight, 1, 0);
    for (long long pixel = 0; pixel < plane.pixels.count; ++pixel) plane.pixels[pixel] = bandAt(pixel);
    const uint8_t palette[kBands * ContainerFormat::kValueSize]{};
    const FHeap<uint8_t> bytes = makeContainer(filledImage(kWidth, kHeight, 3, 0), palette, plane);
    return {bytes.begin(), bytes.end()};
}

// The top row gives a guess, the number of leading bands with paint at their left edge; then every
// pixel must agree. With two strokes, columns 0 to 33 hold 255 and the rest 0.
int strokesIn(const FImage& progress) {
    if (!hasMapSize(progress)) return -1;
    int strokes = 0;
    while (strokes < kBands && progress.pixels[kEdges[strokes]] != 0) ++strokes;
    for (long long pixel = 0; pixel < progress.pixels.count; ++pixel) {
        if (progress.pixels[pixel] != (bandAt(pixel) < strokes ? UINT8_MAX : 0)) return -1;
    }
    return strokes;
}

double shareAfter(int strokes) {
    return static_cast<double>(kEdges[strokes]) / kWidth;
}

bool isWholeReplay(const FImage& order) {
    if (!hasMapSize(order)) return false;
    // The values fall from 255 to 1 as the picture fills.
    const auto valueAfter = [](int strokes) { return 255 - 254 * kEdges[strokes] / kWidth; };
    for (long long pixel = 0; pixel < order.pixels.count; ++pixel) {
        const int band = bandAt(pixel);
        if (order.pixels[pixel] > valueAfter(band) || order.pixels[pixel] < valueAfter(band + 1)) return false;
    }
    return true;
}

}  // namespace BandPicture
