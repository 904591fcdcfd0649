#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mod/core/FFile.h"
#include "mod/core/FImageBuffer.h"

/// A file that always holds one whole image of one byte a pixel, even when the process dies while it is written: the
/// older of its two slots is overwritten first, and that slot's generation number last. Main thread only.
///
///     int32 width, height, generation A, offset A, generation B, offset B; then slot A and slot B
class TwoSlotFile {
public:
    enum class StartResult { Started, ResizeFailed, HeaderFailed };
    enum class WriteResult { Written, SlotAFailed, GenerationAFailed, SlotBFailed, GenerationBFailed };
    /// A caller's report codes for the ways in which a write fails.
    struct WriteCodes {
        int slotA;
        int generationA;
        int slotB;
        int generationB;

        /// 0 for Written.
        int of(WriteResult result) const {
            switch (result) {
                case WriteResult::Written: break;
                case WriteResult::SlotAFailed: return slotA;
                case WriteResult::GenerationAFailed: return generationA;
                case WriteResult::SlotBFailed: return slotB;
                case WriteResult::GenerationBFailed: return generationB;
            }
            return 0;
        }
    };
    enum class ReadResult {
        Read,
        /// Nothing was written since the last start.
        Empty,
        /// The header's size is not positive, or more than memory can hold.
        BadSize,
        /// The newest slot does not lie within the file, or cannot be read.
        BadData,
        /// The file cannot be opened, or its header cannot be read: what it holds is unknown, and it is left as it is.
        Unreadable,
    };

    /// Opens or creates the file and leaves what it holds. After a failure read() and start() try again.
    bool open(const std::string& path);

    /// Forgets what the file holds and makes room for images of this size; 0 x 0 only forgets.
    StartResult start(int width, int height);

    /// Whether this is the size given to start().
    bool fits(int width, int height) const { return width == _header.width && height == _header.height; }

    /// Stores `pixels`, one image of the started size, as the newest. After a failure the previous one still is.
    WriteResult write(std::span<const uint8_t> pixels);

    /// Reads the newest image, whichever run of the program wrote it. A file with an impossible header is emptied.
    ReadResult read(FImageBuffer<uint8_t>& image);

    /// True when read() would find nothing. False for a file that cannot be read, which may hold an image all the same.
    bool isEmpty() const;

private:
    struct Slot {
        int32_t generation = 0;
        int32_t offset = 0;
    };
    struct Header {
        int32_t width = 0;
        int32_t height = 0;
        Slot a;
        Slot b;

        /// Null when neither slot was written.
        const Slot* newest() const;
    };

    /// Read, Empty or Unreadable.
    ReadResult _readHeader(Header& header);
    ReadResult _discard(ReadResult damage);

    std::string _path;
    FFile _file;
    Header _header;
};
