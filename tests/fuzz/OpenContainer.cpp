/*
 * Turns the open form that a fuzzer mutates into the container that the app reads. `take` cuts the
 * sections from the input; `sealed` rebuilds the images with lengths, checksums and compression,
 * packs the metadata, fills a header with the resulting sizes and scrambles three sections with
 * seeds that the header gives. The header must therefore be built after the packing and before the
 * scrambling. `png` and `chunk` write the open form that `sealedImage` reads, so a change to the
 * layout has to be made on both sides.
 */
#include "tests/fuzz/OpenContainer.h"

#include <zlib.h>

#include <algorithm>

#include "App/services/ContainerFormat.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngHeaderSize = 13;
constexpr size_t kTypeSize = 4;
constexpr size_t kLengthSize = 2;

const Bytef* dataOf(std::string_view bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

std::string bigEndian(size_t number, size_t size = 4) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
    return bytes;
}

// Shortens `rest` by what was really taken, because `remove_prefix` is undefined beyond the end. A
// request for 13 bytes of a 5-byte rest gives those 5 and leaves it empty.
std::string_view takeFront(std::string_view& rest, size_t size) {
    const std::string_view front = rest.substr(0, size);
    rest.remove_prefix(front.size());
    return front;
}

std::string compressed(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    // `size` goes in as the worst case and comes back as the length written, which is what the
    // result is cut to.
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, dataOf(bytes), bytes.size(), Z_BEST_SPEED);
    return packed.substr(0, size);
}

std::string sealedChunk(std::string_view type, std::string_view data) {
    // The checksum of a PNG chunk covers its type and data but not its length, so these two are
    // joined first.
    const std::string body = std::string(type).append(data);
    return bigEndian(data.size()) + body + bigEndian(crc32_z(0, dataOf(body), body.size()));
}

bool isJpeg(std::string_view image) {
    return image.starts_with('\xff');
}

std::string sealedImage(std::string_view rest) {
    // An empty image stays empty instead of becoming a PNG file without content.
    if (rest.empty() || isJpeg(rest)) return std::string(rest);
    std::string file = std::string(kPngSignature) + sealedChunk("IHDR", takeFront(rest, kPngHeaderSize));
    while (!rest.empty()) {
        const std::string_view type = takeFront(rest, kTypeSize);
        // "IDAT" has no length in the open form: the rest of the input is its rows.
        if (type == "IDAT") break;
        const std::string_view length = takeFront(rest, kLengthSize);
        // The length bytes 1 and 4 ask for 260 bytes. If fewer are left, the chunk is sealed with
        // the length it really has.
        file += sealedChunk(type, takeFront(rest, fuzz::byteAt(length, 0) * 256 + fuzz::byteAt(length, 1)));
    }
    return file + sealedChunk("IDAT", compressed(rest)) + sealedChunk("IEND", "");
}

std::string scrambled(std::string section, uint16_t seed) {
    ContainerFormat::scramble({reinterpret_cast<uint8_t*>(section.data()), section.size()}, seed);
    return section;
}

}  // namespace

OpenContainer OpenContainer::take(fuzz::Pieces& pieces) {
    // A braced list is evaluated from left to right, so the pieces reach the members in their
    // declared order.
    return {pieces.next(), pieces.next(), pieces.next(), pieces.next(), pieces.next()};
}

std::string OpenContainer::png(int width, int height, Colours colours, std::string_view pattern,
                               std::string_view chunks) {
    constexpr char kBitDepth = 8;
    constexpr char kNoFilter = 0;
    const int channels = colours == Rgba ? 4 : colours == Rgb ? 3 : colours == GreyAlpha ? 2 : 1;
    std::string file = bigEndian(width) + bigEndian(height) + kBitDepth + static_cast<char>(colours);
    file.append(3, '\0').append(chunks).append("IDAT");
    const size_t rowSize = static_cast<size_t>(width) * channels;
    const std::string pixels = fuzz::repeated(pattern, rowSize * height);
    // Each row begins with its filter byte: a 2 by 2 RGB image gives two rows of 1 + 6 bytes.
    for (int y = 0; y < height; ++y) file.append(1, kNoFilter).append(pixels, y * rowSize, rowSize);
    return file;
}

std::string OpenContainer::chunk(std::string_view type, std::string_view data) {
    return std::string(type).append(bigEndian(data.size(), kLengthSize)).append(data);
}

std::string OpenContainer::sealed() const {
    using ContainerFormat::Codec;
    const std::string packedMetadata = metadata.empty() ? "" : compressed(metadata);
    const std::string mainFile = sealedImage(mainImage);
    const std::string secondFile = sealedImage(secondImage);
    const ContainerFormat::Header header = {
        .metadataLength = static_cast<uint16_t>(packedMetadata.size()),
        .mainImageLength = static_cast<uint32_t>(mainFile.size()),
        .valuesLength = static_cast<uint16_t>(values.size()),
        .secondImageLength = static_cast<uint32_t>(secondFile.size()),
        .mainImageCodec = isJpeg(mainImage) ? Codec::Jpeg : Codec::Png,
    };

    std::string bytes;
    for (const uint8_t byte : header.encode()) {
        // `bytes.size()` is still the index of the byte being added, so byte n of the damage meets
        // byte n of the header.
        bytes += static_cast<char>(byte ^ fuzz::byteAt(headerDamage, bytes.size()));
    }
    return bytes + scrambled(packedMetadata, header.metadataSeed()) + scrambled(mainFile, header.mainImageSeed()) +
           std::string(values) + scrambled(secondFile, header.secondImageSeed());
}
