#pragma once

#include <cstdint>
#include <span>

/// A video frame on its way to the encoder. The Android side gets its address, which is good for that one call.
struct PendingFrame {
    /// Rows from the top, with no gap between them. Not owned.
    const uint8_t* rgba = nullptr;
    int32_t width = 0;
    int32_t height = 0;

    /// Writes the frame as NV12 (BT.601, limited range) and answers the number of bytes: a luma byte for every pixel,
    /// then U and V of the top-left pixel of every 2 x 2 block. Without pixels, or without room for all of it, nothing
    /// is written and the answer is 0.
    size_t writeNV12(std::span<uint8_t> out) const;
};
