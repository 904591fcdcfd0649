/*
 * Reads and writes a picture's byte maps, each a fixed header copied straight from memory and then
 * the pixels. Both readers load their own header and share readPixels(), which checks the size
 * against the file before it allocates. Both writers share write(), which passes header and pixels
 * as two pieces of one atomic write and derives the result from the step and piece that failed.
 */
#include "App/services/MapFile.h"

#include <bit>
#include <cerrno>

#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"

static_assert(std::endian::native == std::endian::little, "headers are written as they lie in memory");

namespace MapFile {
namespace {

struct ProgressHeader {
    uint16_t version = 1;
    uint16_t reserved = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// `reserved` fills bytes 12 to 15, so that the 64-bit count starts at its aligned offset 16 and no
// padding with undefined content reaches the file.
struct OrderHeader {
    ProgressHeader map;
    int32_t reserved = 0;
    int64_t stampedCount = 0;
};

static_assert(sizeof(ProgressHeader) == 12 && sizeof(OrderHeader) == 24);

/// Reads the pixels that follow a header of `headerSize` bytes.
ReadResult readPixels(const FFile& file, const ProgressHeader& header, int64_t headerSize, FImageBuffer<uint8_t>& map) {
    if (header.width <= 0 || header.height <= 0) return ReadResult::BadSize;
    // Checked before allocating, so that a damaged header cannot claim more memory than the file
    // has pixels for. In 32 bits, 65536x65536 would wrap to 0 and pass. A 100x100 progress map
    // needs at least 10012 bytes; extra bytes are ignored.
    if (int64_t{header.width} * header.height > file.getSize() - headerSize) return ReadResult::ShortData;
    if (!map.alloc(header.width, header.height, 1)) return ReadResult::BadSize;
    return file.read2(map.pixels.items, map.pixels.count) ? ReadResult::Read : ReadResult::ShortData;
}

/// What an open that just failed means, by the errno that it left.
ReadResult failedOpen() {
    // Call it right after the open, before anything else can change errno. ENOTDIR means that a
    // parent in the path is no directory, so the file cannot exist either.
    return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
}

WriteResult write(const std::string& path, FFileUtils::Bytes header, const FImageBuffer<uint8_t>& map) {
    using Step = FFileUtils::WriteResult::Step;
    // The header must stay the first piece, since failedPiece 0 is reported as HeaderFailed below.
    // Failures in steps other than Open and Write count as DataFailed.
    const FFileUtils::WriteResult result = FFileUtils::writeAtomically(path, {header, map.pixels.span()});
    if (result) return WriteResult::Written;
    if (result.failedStep == Step::Open) return WriteResult::OpenFailed;
    return result.failedStep == Step::Write && result.failedPiece == 0 ? WriteResult::HeaderFailed
                                                                       : WriteResult::DataFailed;
}

}  // namespace

ReadResult readProgress(const std::string& path, FImageBuffer<uint8_t>& map, std::optional<vec2_t<int>> requiredSize) {
    FFile file;
    if (!file.openr(path)) return failedOpen();
    ProgressHeader header;
    if (!file.read2(&header, sizeof header)) return ReadResult::ShortHeader;
    if (requiredSize && (header.width != requiredSize->x || header.height != requiredSize->y)) {
        return ReadResult::BadSize;
    }
    return readPixels(file, header, sizeof header, map);
}

WriteResult writeProgress(const std::string& path, const FImageBuffer<uint8_t>& map) {
    // The fields not named here keep their defaults, which sets version 1 and the reserved zero.
    const ProgressHeader header = {.width = map.width, .height = map.height};
    return write(path, FFileUtils::bytesOf(header), map);
}

ReadResult readOrder(const std::string& path, FImageBuffer<uint8_t>& order, int64_t& stampedCount) {
    FFile file;
    if (!file.openr(path)) return failedOpen();
    OrderHeader header;
    if (!file.read2(&header, sizeof header)) return ReadResult::ShortHeader;
    // Set before the pixels are read, so the caller's count changes even when they then fail; use
    // it only after Read.
    stampedCount = header.stampedCount;
    return readPixels(file, header.map, sizeof header, order);
}

WriteResult writeOrder(const std::string& path, const FImageBuffer<uint8_t>& order, int64_t stampedCount) {
    const OrderHeader header = {.map = {.width = order.width, .height = order.height}, .stampedCount = stampedCount};
    return write(path, FFileUtils::bytesOf(header), order);
}

}  // namespace MapFile
