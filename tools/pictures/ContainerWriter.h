#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "App/services/ContainerFormat.h"
#include "tools/pictures/Palette.h"

/// An image as a file.
struct EncodedImage {
    ContainerFormat::Codec codec = ContainerFormat::Codec::None;
    std::string bytes{};

    static EncodedImage png(const FImage& image);
    static EncodedImage jpeg(const FImage& image);
};

/// What goes into a picture-content container (see ContainerFormat.h). An icon has only the first two.
struct Container {
    Json::Value metadata;
    EncodedImage mainImage;
    std::vector<Rgb> palette{};
    /// A PNG file.
    EncodedImage plane{};

    /// The container's file; any seed will do.
    std::string write(uint16_t seed) const;
};
