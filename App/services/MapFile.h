#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mod/core/FImageBuffer.h"
#include "mod/core/FVec.h"

/// The files that keep a picture's maps between games (PictureFiles.h names them): a little-endian header, then one
/// byte a pixel, rows from the top. Any thread.
///
///     progress and its thumbnail   uint16 version (1), uint16 0, int32 width, int32 height
///     colouring order              the same, then int32 0, int64 number of stamped pixels
namespace MapFile {

/// After anything but Read the map's pixels mean nothing. Unreadable: the file is there but cannot be opened, so it may
/// hold a map all the same.
enum class ReadResult { Read, Missing, ShortHeader, BadSize, ShortData, Unreadable };

/// After a failure the file is as it was before.
enum class WriteResult { Written, OpenFailed, HeaderFailed, DataFailed };

/// A caller's report codes for the ways in which reading an existing file fails.
struct ReadCodes {
    int header;
    int size;
    int data;
    int open;

    int of(ReadResult failure) const {
        switch (failure) {
            case ReadResult::ShortHeader: return header;
            case ReadResult::BadSize: return size;
            case ReadResult::Unreadable: return open;
            default: return data;
        }
    }
};

/// A caller's report codes for the ways in which writing fails.
struct WriteCodes {
    int open;
    int header;
    int data;

    int of(WriteResult failure) const {
        if (failure == WriteResult::OpenFailed) return open;
        return failure == WriteResult::HeaderFailed ? header : data;
    }
};

/// A size other than `requiredSize`, when that is given, is a BadSize.
ReadResult readProgress(const std::string& path, FImageBuffer<uint8_t>& map,
                        std::optional<vec2_t<int>> requiredSize = std::nullopt);
WriteResult writeProgress(const std::string& path, const FImageBuffer<uint8_t>& map);

ReadResult readOrder(const std::string& path, FImageBuffer<uint8_t>& order, int64_t& stampedCount);
WriteResult writeOrder(const std::string& path, const FImageBuffer<uint8_t>& order, int64_t stampedCount);

}  // namespace MapFile
