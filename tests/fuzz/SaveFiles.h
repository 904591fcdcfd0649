/*
 * Builds each save file as a few 32-bit numbers followed by one byte per pixel, so that the
 * numbers agree with the pixels behind them.
 */
#pragma once

#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/HubFixture.h"

/// Sound save files for a map of the given size, whose pixels repeat `pattern`.
namespace SaveFiles {

inline constexpr std::string_view kPartlyPainted("\xff\0\0", 3);

inline std::string pixels(int width, int height, std::string_view pattern) {
    return fuzz::repeated(pattern, static_cast<size_t>(width) * height);
}

inline std::string twoSlots(int width, int height, std::string_view pattern = kPartlyPainted) {
    constexpr int kHeaderSize = 24;
    const std::string slot = pixels(width, height, pattern);
    // The six numbers take 24 bytes. For a 4 by 3 map the slots begin at 24 and 24 + 12 = 36.
    return int32s({width, height, 1, kHeaderSize, 2, kHeaderSize + width * height}) + slot + slot;
}

inline std::string progress(int width, int height, std::string_view pattern = kPartlyPainted) {
    return int32s({1, width, height}) + pixels(width, height, pattern);
}

inline std::string order(int width, int height, std::string_view pattern = kPartlyPainted) {
    // Rounding up counts the painted pixels of the default pattern: of 12 pixels, numbers 0, 3, 6
    // and 9 are painted, and (12 + 2) / 3 is 4.
    return int32s({1, width, height, 0, (width * height + 2) / 3, 0}) + pixels(width, height, pattern);
}

}  // namespace SaveFiles
