#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzTarget.h"

/// A picture-content container without the layers that would stop nearly every mutation at the door: its sections are
/// not scrambled, its metadata and the pixels of its PNG files are not compressed, and it has no lengths or checksums.
struct OpenContainer {
    /// The colour types of a PNG file.
    enum Colours : uint8_t { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, Rgba = 6 };

    /// Takes five pieces, in the order of the members.
    static OpenContainer take(fuzz::Pieces& pieces);

    /// A PNG file in the open form, which is its header's fields and then further chunks, each as a type, two bytes of
    /// length and the data, followed by "IDAT" and the filtered rows. The pixels repeat `pattern`.
    static std::string png(int width, int height, Colours colours, std::string_view pattern,
                           std::string_view chunks = {});
    static std::string chunk(std::string_view type, std::string_view data);

    /// The real container.
    std::string sealed() const;

    /// The header of the real one is XORed with this.
    std::string_view headerDamage;
    std::string_view metadata;
    /// An image that begins with the byte 0xff, as a JPEG file does, is taken as it stands.
    std::string_view mainImage;
    std::string_view values;
    std::string_view secondImage;
};
