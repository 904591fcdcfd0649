#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/// The layout of a picture-content container, shared by its reader (HContentImage) and the packer.
///
/// A header is followed by four sections, back to back:
///
///     metadata      scrambled, zlib-compressed JSON; optional
///     main image    scrambled PNG or JPEG: the picture in colour, or the icon
///     values        plain 3-byte numbers: the palette, red first
///     second image  scrambled PNG: the plane of colour indices; optional
///
/// All numbers are little-endian. Published pictures depend on every constant here. The scrambling only keeps casual
/// tools from lifting the artwork; it protects nothing.
namespace ContainerFormat {

inline constexpr size_t kHeaderSize = 21;
inline constexpr size_t kValueSize = 3;

enum class Codec : uint8_t { None = 0, Png = 1, Jpeg = 2 };

/// A number of `size` bytes at `offset`.
struct Field {
    size_t offset;
    size_t size;

    constexpr uint32_t read(std::span<const uint8_t> bytes) const {
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
        return value;
    }

    constexpr void write(std::span<uint8_t> bytes, uint32_t value) const {
        for (size_t i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
};

/// Written for the benefit of people and tools; the reader ignores it, as it does bytes 8 and 9.
inline constexpr std::array<uint8_t, 4> kSignature = {'R', 'T', 'P', 'C'};
inline constexpr Field kSeed = {4, 2};
inline constexpr Field kMetadataLength = {6, 2};
inline constexpr Field kMainImageLength = {10, 4};
inline constexpr Field kSecondImageLength = {14, 4};
inline constexpr Field kMainImageCodec = {18, 1};
inline constexpr Field kValuesLength = {19, 2};
inline constexpr uint32_t kCodecBits = 0x0f;

/// The first kHeaderSize bytes, as numbers. Lengths are bytes.
struct Header {
    uint16_t seed = 0;
    uint16_t metadataLength = 0;
    uint32_t mainImageLength = 0;
    uint16_t valuesLength = 0;
    uint32_t secondImageLength = 0;
    Codec mainImageCodec = Codec::None;

    static constexpr Header decode(std::span<const uint8_t, kHeaderSize> bytes) {
        return {
            .seed = static_cast<uint16_t>(kSeed.read(bytes)),
            .metadataLength = static_cast<uint16_t>(kMetadataLength.read(bytes)),
            .mainImageLength = kMainImageLength.read(bytes),
            .valuesLength = static_cast<uint16_t>(kValuesLength.read(bytes)),
            .secondImageLength = kSecondImageLength.read(bytes),
            .mainImageCodec = static_cast<Codec>(kMainImageCodec.read(bytes) & kCodecBits),
        };
    }

    constexpr std::array<uint8_t, kHeaderSize> encode() const {
        std::array<uint8_t, kHeaderSize> bytes = {kSignature[0], kSignature[1], kSignature[2], kSignature[3]};
        kSeed.write(bytes, seed);
        kMetadataLength.write(bytes, metadataLength);
        kMainImageLength.write(bytes, mainImageLength);
        kValuesLength.write(bytes, valuesLength);
        kSecondImageLength.write(bytes, secondImageLength);
        kMainImageCodec.write(bytes, static_cast<uint32_t>(mainImageCodec));
        return bytes;
    }

    /// Each scrambled section has a keystream of its own.
    constexpr uint16_t metadataSeed() const { return static_cast<uint16_t>(seed + 0x1d37); }
    constexpr uint16_t mainImageSeed() const { return static_cast<uint16_t>(seed + 0x6a51); }
    constexpr uint16_t secondImageSeed() const { return static_cast<uint16_t>(seed + 0xb3e9); }

    bool operator==(const Header&) const = default;
};

/// Scrambles a section in place, or descrambles it: the operation is its own inverse.
constexpr void scramble(std::span<uint8_t> section, uint16_t seed) {
    // With these the generator visits all 65,536 states before it repeats.
    constexpr uint32_t kMultiplier = 0x9e35;
    constexpr uint32_t kIncrement = 0x2f6b;

    uint16_t state = seed;
    for (size_t i = 0; i < section.size(); i += 2) {
        state = static_cast<uint16_t>(state * kMultiplier + kIncrement);
        section[i] ^= static_cast<uint8_t>(state);
        if (i + 1 < section.size()) section[i + 1] ^= static_cast<uint8_t>(state >> 8);
    }
}

}  // namespace ContainerFormat
