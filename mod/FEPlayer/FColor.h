#pragma once

#include <algorithm>
#include <cstdint>

#include "mod/engine/Color.h"

/// A colour in 32 bits: r, g, b, a from the lowest byte up, so 0xFF0000FF is opaque red. In JSON it is that integer.
struct FColor_t {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr FColor_t() = default;
    constexpr FColor_t(uint32_t packed) : r(packed), g(packed >> 8), b(packed >> 16), a(packed >> 24) {}
    constexpr FColor_t(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit FColor_t(const engine::Color4F& color)
        : r(_byte(color.r)), g(_byte(color.g)), b(_byte(color.b)), a(_byte(color.a)) {}

    constexpr uint32_t packed() const { return r | g << 8 | b << 16 | static_cast<uint32_t>(a) << 24; }

    constexpr operator engine::Color3B() const { return {r, g, b}; }
    constexpr operator engine::Color4B() const { return {r, g, b, a}; }
    constexpr operator engine::Color4F() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const FColor_t&) const = default;

private:
    static constexpr uint8_t _byte(float channel) {
        return channel > 0 ? static_cast<uint8_t>(std::min(channel * 255, 255.0f)) : 0;
    }
};
