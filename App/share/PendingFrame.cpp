/*
 * Converts RGBA pixels to NV12 in integer arithmetic, writing the whole luma plane first and the
 * interleaved U and V bytes straight after it.
 */
#include "App/share/PendingFrame.h"

namespace {

constexpr size_t kChannels = 4;

/// One row of the colour matrix, in 256ths.
struct Weights {
    int red, green, blue, offset;

    // Adding 128 before the shift rounds to the nearest. White gives Y = ((220 * 255 + 128) >> 8)
    // + 16 = 235.
    uint8_t of(const uint8_t* pixel) const {
        return static_cast<uint8_t>(((red * pixel[0] + green * pixel[1] + blue * pixel[2] + 128) >> 8) + offset);
    }
};

// No colour takes a result outside 16 to 240, so none needs clamping.
constexpr Weights kY{66, 129, 25, 16};
// The weights of U and of V each add up to 0, so every grey gets exactly 128.
constexpr Weights kU{-38, -74, 112, 128};
constexpr Weights kV{112, -94, -18, 128};

}  // namespace

size_t PendingFrame::writeNV12(std::span<uint8_t> out) const {
    if (!rgba || width <= 0 || height <= 0) return 0;
    const size_t columns = width;
    const size_t rows = height;
    // Odd sides round up to a whole block: 3 x 3 pixels take 9 + 2 * 2 * 2 = 17 bytes.
    const size_t length = columns * rows + 2 * ((columns + 1) / 2) * ((rows + 1) / 2);
    if (out.size() < length) return 0;

    uint8_t* next = out.data();
    for (size_t i = 0; i < columns * rows; ++i) *next++ = kY.of(rgba + i * kChannels);
    for (size_t y = 0; y < rows; y += 2) {
        for (size_t x = 0; x < columns; x += 2) {
            const uint8_t* pixel = rgba + (y * columns + x) * kChannels;
            *next++ = kU.of(pixel);
            *next++ = kV.of(pixel);
        }
    }
    return length;
}
