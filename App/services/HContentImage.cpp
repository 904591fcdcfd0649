/*
 * Cuts a container held in memory into a header and four sections, then decodes the chosen ones
 * into the object's fields. load() first cuts out every section, next descrambles both images and
 * judges the sizes that their headers give, and only then decodes what the mask asks for. The
 * sections are views into the caller's buffer, so descrambling changes that buffer. loadFile() and
 * loadCacheFile() feed load() from the disk and turn its answer into a file result or a deletion.
 */
#include "App/services/HContentImage.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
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
    // The length comes from the header and is compared with what is left, not added to an offset,
    // so a huge one cannot overflow. With 10 bytes left, a length of 10 leaves `rest` empty, and a
    // length of 0 still succeeds after that.
    if (length > rest.size()) return std::nullopt;
    const Bytes section = rest.first(length);
    rest = rest.subspan(length);
    return section;
}

/// Far more than any picture's metadata, and still cheap to parse.
constexpr long long kLongestMetadata = 1 << 20;

using Size = std::optional<vec2_t<int>>;

// Null for a codec that is neither of the two. readImageSize() then gives no size, which is how
// load() comes to refuse such a picture when it is wanted.
std::unique_ptr<FImage::Packer> codecOf(Codec codec) {
    switch (codec) {
        case Codec::Png: return std::make_unique<FImage::PNG>();
        case Codec::Jpeg: return std::make_unique<FImage::JPEG>();
        default: return nullptr;
    }
}

/// Descrambles an image section, and reads the size that its header gives.
Size readImageSize(Bytes section, uint16_t seed, const FImage::Packer* codec) {
    // An absent image is no error at this point: it just gives no size, and load() decides whether
    // one was needed.
    if (section.empty() || !codec) return std::nullopt;
    HContentImage::decodeData(section.data(), section.size(), seed);
    return FImage::readSize(section.data(), std::ssize(section), *codec);
}

bool fits(const vec2_t<int>& size, const vec2_t<int>& bounds) {
    return size.x <= bounds.x && size.y <= bounds.y;
}

/// `picture` made smaller: each side of `plane` within a pixel of the picture's side scaled by the same factor.
bool isScaledDown(const vec2_t<int>& plane, const vec2_t<int>& picture) {
    // Divided by the picture's height, this is how many pixels the plane's width is off. For a
    // picture of 2048x1536, a plane of 683x512 gives 512, within the 2048 allowed, while 690x512
    // gives 11264 and is refused. It takes 64 bits because the plane's sides are not bounded yet
    // when the products are formed.
    const int64_t crossDifference = int64_t{plane.x} * picture.y - int64_t{plane.y} * picture.x;
    return fits(plane, picture) && std::abs(crossDifference) <= std::max(picture.x, picture.y);
}

// A missing size passes here, because load() checks separately for the sizes that the mask needs.
// The picture is bounded first, which also bounds a plane that is judged against it.
bool areSizesSound(const Size& picture, const Size& plane, int longestSide) {
    const vec2_t<int> largest{longestSide, longestSide};
    if (picture && !fits(*picture, largest)) return false;
    if (!plane) return true;
    return picture ? isScaledDown(*plane, *picture) : fits(*plane, largest);
}

}  // namespace

bool HContentImage::load(FHeap<uint8_t>& bytes, unsigned mask, int longestSide) {
    // _loadValues() appends, so without this a second load would add its palette to the old one.
    clear();
    Bytes rest = bytes.span();
    const auto headerBytes = takeSection(rest, ContainerFormat::kHeaderSize);
    if (!headerBytes) return false;
    header = ContainerFormat::Header::decode(headerBytes->first<ContainerFormat::kHeaderSize>());

    // The order of these cuts is the layout of the container, since each one moves `rest` on to
    // the next section. Bytes left after the plane are ignored.
    const auto metadataSection = takeSection(rest, header.metadataLength);
    if (!metadataSection) return false;
    const auto mainSection = takeSection(rest, header.mainImageLength);
    if (!mainSection) return false;
    const auto valuesSection = takeSection(rest, header.valuesLength);
    if (!valuesSection) return false;
    const auto planeSection = takeSection(rest, header.secondImageLength);
    if (!planeSection) return false;

    const std::unique_ptr<FImage::Packer> pictureCodec = codecOf(header.mainImageCodec);
    // The plane is read as PNG, whatever codec the header gives for the main image.
    const FImage::PNG planeCodec;
    const Size pictureSize = readImageSize(*mainSection, header.mainImageSeed(), pictureCodec.get());
    const Size planeSize = readImageSize(*planeSection, header.secondImageSeed(), &planeCodec);
    if (!areSizesSound(pictureSize, planeSize, longestSide)) return false;
    // An image that gives no size could take any memory.
    const bool decodesPicture = mask & MainImage;
    // An empty plane section means that there is no plane, which is no failure. An empty main
    // section is one when MainImage is asked for, as it gives no size.
    const bool decodesPlane = (mask & SecondImage) && !planeSection->empty();
    if ((decodesPicture && !pictureSize) || (decodesPlane && !planeSize)) return false;

    if ((mask & Metadata) && !metadataSection->empty() && !_loadMetadata(*metadataSection)) return false;
    // `pictureCodec` is not null here: without a codec there is no size, and that has already
    // answered false.
    if (decodesPicture && !mainImage.load(mainSection->data(), std::ssize(*mainSection), *pictureCodec)) return false;
    if (mask & Values) _loadValues(*valuesSection);
    if (!decodesPlane) return true;
    return secondImage.load(planeSection->data(), std::ssize(*planeSection), planeCodec);
}

HContentImage::FileResult HContentImage::loadFile(const std::string& path, unsigned mask, int longestSide) {
    // load() clears too, but is not reached when the file cannot be read.
    clear();
    FHeap<uint8_t> bytes;
    if (!FFile::file_read(path, bytes)) return FileResult::Unreadable;
    return load(bytes, mask, longestSide) ? FileResult::Loaded : FileResult::Damaged;
}

bool HContentImage::loadCacheFile(const std::string& path, int longestSide) {
    const FileResult result = loadFile(path, AllSections, longestSide);
    // An unreadable file is kept, since its content was never judged. An image above `longestSide`
    // counts as Damaged too, so its file is deleted as well.
    if (result == FileResult::Damaged) FFileUtils::remove(path);
    return result == FileResult::Loaded;
}

bool HContentImage::isPlaneWithinPalette() const {
    if (secondImage.isEmpty() || secondImage.channels != 1) return false;
    // The highest index decides: with 32 colours, 31 passes and 32 does not, and an empty palette
    // refuses every plane. The check for an empty image has to come first, because an empty range
    // has no maximum.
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
    // A few kilobytes can inflate to a text whose parse would take gigabytes; such a text is left unread, as one that
    // is not JSON is.
    if (text.count <= kLongestMetadata) FJson::parse(text.span(), metadata);
    // True also when the text was too long or is not JSON: only a stream that cannot be inflated
    // fails the load.
    return true;
}

void HContentImage::_loadValues(std::span<const uint8_t> section) {
    using ContainerFormat::kValueSize;
    // The values are read as they lie, without descrambling. Bytes at the end that do not make up
    // a whole value are dropped.
    for (size_t offset = 0; offset + kValueSize <= section.size(); offset += kValueSize) {
        values.add(ContainerFormat::Field{offset, kValueSize}.read(section));
    }
}
