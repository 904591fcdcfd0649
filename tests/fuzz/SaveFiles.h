#pragma once

#include <string>

#include "tests/App/services/HubFixture.h"

/// Sound save files for a map of the given size, every third pixel of which is painted.
namespace SaveFiles {

inline std::string pixels(int width, int height) {
    std::string bytes;
    for (int i = 0; i < width * height; ++i) bytes += i % 3 == 0 ? '\xff' : '\0';
    return bytes;
}

inline std::string twoSlots(int width, int height) {
    constexpr int kHeaderSize = 24;
    const std::string slot = pixels(width, height);
    return int32s({width, height, 1, kHeaderSize, 2, kHeaderSize + width * height}) + slot + slot;
}

inline std::string progress(int width, int height) {
    return int32s({1, width, height}) + pixels(width, height);
}

inline std::string order(int width, int height) {
    return int32s({1, width, height, 0, (width * height + 2) / 3, 0}) + pixels(width, height);
}

}  // namespace SaveFiles
