/*
 * Builds containers in memory from plain images and bytes. The metadata and both images are
 * encoded first, because the header states their encoded lengths; the header then supplies the
 * seeds that scramble those three parts, and everything is joined behind it in a fixed order. The
 * values alone go in as they are.
 */
#pragma once

#include <string_view>

#include "App/services/ContainerFormat.h"
#include "mod/core/FImage.h"
#include "mod/core/FZStreamWriter.h"

inline FImage filledImage(int width, int height, int channels, uint8_t value) {
    FImage image;
    image.alloc(width, height, channels);
    image.pixels.fill(value);
    return image;
}

/// `values` holds three bytes a colour.
inline FHeap<uint8_t> makeContainer(const FImage& picture, std::span<const uint8_t> values, const FImage& plane,
                                    const FImage::Packer& codec = FImage::PNG(), std::string_view metadataText = "{}") {
    FHeap<uint8_t> metadata, mainImage, secondImage;
    FZStreamWriter::write(metadataText.data(), std::ssize(metadataText), metadata);
    picture.save(mainImage, codec);
    plane.save(secondImage, FImage::PNG());

    // The metadata and value lengths are stored in 16 bits, so each of those parts must stay below
    // 65,536 bytes.
    const ContainerFormat::Header header = {
        .seed = 0xf00d,
        .metadataLength = static_cast<uint16_t>(metadata.count),
        .mainImageLength = static_cast<uint32_t>(mainImage.count),
        .valuesLength = static_cast<uint16_t>(values.size()),
        .secondImageLength = static_cast<uint32_t>(secondImage.count),
        .mainImageCodec = static_cast<ContainerFormat::Codec>(codec.codecId),
    };
    // Scrambling works in place on spans, so the lengths already in the header still hold.
    ContainerFormat::scramble(metadata.span(), header.metadataSeed());
    ContainerFormat::scramble(mainImage.span(), header.mainImageSeed());
    ContainerFormat::scramble(secondImage.span(), header.secondImageSeed());

    FHeap<uint8_t> bytes;
    bytes.add_array(header.encode().data(), ContainerFormat::kHeaderSize);
    bytes.add_array(metadata);
    bytes.add_array(mainImage);
    bytes.add_array(values.data(), std::ssize(values));
    bytes.add_array(secondImage);
    return bytes;
}

/// A container with a 6 x 4 main image of the value 200, the values 0x030201 and 0x060504 with a stray byte after
/// them, and a 3 x 2 second image of the value 1.
inline FHeap<uint8_t> sampleContainer(const FImage::Packer& codec = FImage::PNG(),
                                      std::string_view metadataText = R"({"title":"fox"})") {
    // The lowest byte of a colour comes first: 1, 2, 3 stand for 0x030201. Seven bytes make two
    // colours and leave one over.
    const uint8_t values[] = {1, 2, 3, 4, 5, 6, 7};
    return makeContainer(filledImage(6, 4, 3, 200), values, filledImage(3, 2, 1, 1), codec, metadataText);
}
