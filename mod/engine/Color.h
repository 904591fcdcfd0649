#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color4B&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color4F&) const = default;
};

inline constexpr Color4F kOpaqueWhite{1, 1, 1, 1};

}  // namespace engine
