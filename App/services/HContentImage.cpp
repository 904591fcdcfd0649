#include "App/services/HContentImage.h"

#include <algorithm>
#include <optional>

#include "mod/FEPlayer/FJson.h"
#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"
#include "mod/core/FZStreamReader.h"

using ContainerFormat::Codec;

namespace {

using Bytes = std::span<uint8_t>;

/// Takes the next section off the front of `rest`; nothing when it runs past the end.
std::optional<Bytes> takeSection(Bytes& rest, size_t length) {
    if (length > rest.size()) return std::nullopt;
    const Bytes section = rest.first(length);
    rest = rest.subspan(length);
    return section;
}

bool loadImage(FImage& image, Bytes section, uint16_t seed, Codec codec) {
    HContentImage::decodeData(section.data(), section.size(), seed);
    switch (codec) {
        case Codec::Png: return image.load(section.data(), std::ssize(section), FImage::PNG());
        case Codec::Jpeg: return image.load(section.data(), std::ssize(section), FImage::JPEG());
        default: return false;
    }
}

}  // namespace

bool HContentImage::load(FHeap<uint8_t>& bytes, unsigned mask) {
    clear();
    Bytes rest = bytes.span();
    auto section = takeSection(rest, ContainerFormat::kHeaderSize);
    if (!section) return false;
    header = ContainerFormat::Header::decode(section->first<ContainerFormat::kHeaderSize>());

    section = takeSection(rest, header.metadataLength);
    if (!section) return false;
    if ((mask & Metadata) && !section->empty() && !_loadMetadata(*section)) return false;

    section = takeSection(rest, header.mainImageLength);
    if (!section) return false;
    if ((mask & MainImage) && !loadImage(mainImage, *section, header.mainImageSeed(), header.mainImageCodec)) {
        return false;
    }

    section = takeSection(rest, header.valuesLength);
    if (!section) return false;
    if (mask & Values) _loadValues(*section);

    section = takeSection(rest, header.secondImageLength);
    if (!section) return false;
    if (!(mask & SecondImage) || section->empty()) return true;
    return loadImage(secondImage, *section, header.secondImageSeed(), Codec::Png);
}

HContentImage::FileResult HContentImage::loadFile(const std::string& path, unsigned mask) {
    clear();
    FHeap<uint8_t> bytes;
    if (!FFile::file_read(path, bytes)) return FileResult::Unreadable;
    return load(bytes, mask) ? FileResult::Loaded : FileResult::Damaged;
}

bool HContentImage::loadCacheFile(const std::string& path) {
    const FileResult result = loadFile(path, AllSections);
    if (result == FileResult::Damaged) FFileUtils::remove(path);
    return result == FileResult::Loaded;
}

bool HContentImage::isPlaneWithinPalette() const {
    if (secondImage.isEmpty() || secondImage.channels != 1) return false;
    return std::ranges::max(secondImage.pixels) < values.count;
}

void HContentImage::clear() {
    header = {};
    metadata = Json::Value();
    mainImage = FImage();
    values.clear();
    secondImage = FImage();
}

void HContentImage::decodeData(uint8_t* data, size_t length, uint16_t seed) {
    ContainerFormat::scramble({data, length}, seed);
}

bool HContentImage::_loadMetadata(std::span<uint8_t> section) {
    decodeData(section.data(), section.size(), header.metadataSeed());
    FHeap<uint8_t> text;
    if (!FZStreamReader::read(section.data(), std::ssize(section), text)) return false;
    FJson::parse(text.span(), metadata);
    return true;
}

void HContentImage::_loadValues(std::span<const uint8_t> section) {
    using ContainerFormat::kValueSize;
    for (size_t offset = 0; offset + kValueSize <= section.size(); offset += kValueSize) {
        values.add(ContainerFormat::Field{offset, kValueSize}.read(section));
    }
}
