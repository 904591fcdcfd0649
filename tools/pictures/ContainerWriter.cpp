/*
 * Encodes images and joins the parts of a picture into one file: header, deflated metadata, main
 * image, palette, second image. The metadata and both images are scrambled, each with a seed taken
 * from the header, while the palette's bytes stay plain.
 */
#include "tools/pictures/ContainerWriter.h"

#include <stdexcept>

#include "mod/FEPlayer/FJson.h"
#include "mod/core/FZStreamWriter.h"

namespace {

constexpr int kJpegQuality = 90;

std::string encode(const FImage& image, const FImage::Packer& codec) {
    FHeap<unsigned char> file;
    if (!image.save(file, codec)) throw std::runtime_error("error: an image could not be encoded");
    return {file.begin(), file.end()};
}

std::string deflated(const std::string& text) {
    FHeap<unsigned char> stream;
    if (!FZStreamWriter::write(text.data(), std::ssize(text), stream)) throw std::bad_alloc();
    return {stream.begin(), stream.end()};
}

std::string scrambled(std::string section, uint16_t seed) {
    // Works in place on a copy, so the length stays the one that the header records.
    ContainerFormat::scramble({reinterpret_cast<uint8_t*>(section.data()), section.size()}, seed);
    return section;
}

}  // namespace

// PNG keeps each pixel exactly, which a plane of palette indices needs; JPEG would alter them.
EncodedImage EncodedImage::png(const FImage& image) {
    return {ContainerFormat::Codec::Png, encode(image, FImage::PNG())};
}

EncodedImage EncodedImage::jpeg(const FImage& image) {
    return {ContainerFormat::Codec::Jpeg, encode(image, FImage::JPEG(kJpegQuality))};
}

std::string Container::write(uint16_t seed) const {
    const std::string metadataSection = deflated(FJson::write(metadata));
    std::string values;
    for (const Rgb color : palette) {
        // The lowest byte goes first on any machine: 0x332211 starts with 0x11, then 0x22.
        for (size_t i = 0; i < ContainerFormat::kValueSize; ++i) values += static_cast<char>(color >> (8 * i));
    }

    // The lengths are of the deflated and encoded bytes, so those must exist before the header. An
    // icon's empty palette and plane give lengths of 0 and add nothing to the file.
    const ContainerFormat::Header header{.seed = seed,
                                         .metadataLength = static_cast<uint16_t>(metadataSection.size()),
                                         .mainImageLength = static_cast<uint32_t>(mainImage.bytes.size()),
                                         .valuesLength = static_cast<uint16_t>(values.size()),
                                         .secondImageLength = static_cast<uint32_t>(plane.bytes.size()),
                                         .mainImageCodec = mainImage.codec};
    const auto headerBytes = header.encode();
    return std::string(headerBytes.begin(), headerBytes.end()) + scrambled(metadataSection, header.metadataSeed()) +
           scrambled(mainImage.bytes, header.mainImageSeed()) + values +
           scrambled(plane.bytes, header.secondImageSeed());
}
