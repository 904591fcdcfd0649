#pragma once

namespace engine {

/// The values are stored in property files and must keep their order.
enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
    ConstantAlpha,
    SrcAlphaSaturate,
    OneMinusConstantAlpha,
    BlendColor,
};

/// How drawn colour mixes with what is there. Alpha itself always accumulates, so an opaque target stays opaque.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendOff{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
