#include "App/services/TwoSlotFile.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>

static_assert(std::endian::native == std::endian::little, "the header is written as it lies in memory");

namespace {

constexpr int32_t kHeaderSize = 24;

}  // namespace

const TwoSlotFile::Slot* TwoSlotFile::Header::newest() const {
    // The size comes first in the file, so this also holds of a header whose emptying was cut short.
    if (width == 0 && height == 0) return nullptr;
    return b.generation < a.generation ? &a : b.generation != 0 ? &b : nullptr;
}

bool TwoSlotFile::open(const std::string& path) {
    _path = path;
    _header = {};
    return _file.openrw(path);
}

TwoSlotFile::StartResult TwoSlotFile::start(int width, int height) {
    static_assert(sizeof(Header) == kHeaderSize);
    const int64_t slotSize = int64_t{width} * height;
    if (width < 0 || height < 0 || slotSize > std::numeric_limits<int32_t>::max() - kHeaderSize) {
        return StartResult::ResizeFailed;
    }
    if (!_file.isOpen()) _file.openrw(_path);
    if (slotSize != 0 && !_file.trunc(kHeaderSize + 2 * slotSize)) return StartResult::ResizeFailed;

    const Header header = {width, height, {0, kHeaderSize}, {0, static_cast<int32_t>(kHeaderSize + slotSize)}};
    if (!_file.writeAt(0, &header, sizeof header)) return StartResult::HeaderFailed;
    _header = header;
    return StartResult::Started;
}

TwoSlotFile::WriteResult TwoSlotFile::write(std::span<const uint8_t> pixels) {
    const bool isB = _header.newest() == &_header.a;
    Slot& slot = isB ? _header.b : _header.a;
    if (std::ssize(pixels) != int64_t{_header.width} * _header.height ||
        !_file.writeAt(slot.offset, pixels.data(), std::ssize(pixels))) {
        return isB ? WriteResult::SlotBFailed : WriteResult::SlotAFailed;
    }

    const int32_t generation = std::max(_header.a.generation, _header.b.generation) + 1;
    if (!_file.writeAt(isB ? offsetof(Header, b) : offsetof(Header, a), &generation, sizeof generation)) {
        return isB ? WriteResult::GenerationBFailed : WriteResult::GenerationAFailed;
    }
    slot.generation = generation;
    return WriteResult::Written;
}

TwoSlotFile::ReadResult TwoSlotFile::read(FImageBuffer<uint8_t>& image) {
    Header header;
    if (const ReadResult result = _readHeader(header); result != ReadResult::Read) return result;
    const Slot* slot = header.newest();
    if (!slot) return ReadResult::Empty;
    if (header.width <= 0 || header.height <= 0) return _discard(ReadResult::BadSize);

    const int64_t slotSize = int64_t{header.width} * header.height;
    if (slot->offset < kHeaderSize || slot->offset + slotSize > _file.getSize()) return _discard(ReadResult::BadData);
    if (!image.alloc(header.width, header.height, 1)) return ReadResult::BadSize;
    return _file.readAt(slot->offset, image.pixels.items, slotSize) ? ReadResult::Read : ReadResult::BadData;
}

bool TwoSlotFile::isEmpty() const {
    if (!_file.isOpen()) return false;
    const long long size = _file.getSize();
    if (size >= 0 && size < kHeaderSize) return true;
    Header header;
    return _file.readAt(0, &header, sizeof header) && !header.newest();
}

TwoSlotFile::ReadResult TwoSlotFile::_readHeader(Header& header) {
    // The file may hold the only copy of a game's strokes: an open that failed once, as at start-up, is tried again,
    // and a file that still cannot be read is never taken for one that holds nothing.
    if (!_file.isOpen() && !_file.openrw(_path)) return ReadResult::Unreadable;
    const long long size = _file.getSize();
    if (size < 0) return ReadResult::Unreadable;
    // Shorter than a header only when it was made and nothing was ever written to it.
    if (size < kHeaderSize) return ReadResult::Empty;
    return _file.readAt(0, &header, sizeof header) ? ReadResult::Read : ReadResult::Unreadable;
}

TwoSlotFile::ReadResult TwoSlotFile::_discard(ReadResult damage) {
    start(0, 0);
    return damage;
}
