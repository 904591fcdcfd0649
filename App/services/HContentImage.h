#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

#include "App/services/ContainerFormat.h"
#include "mod/core/FHeap.h"
#include "mod/core/FImage.h"

/// Reads a picture-content container (see ContainerFormat.h) and holds what was in it. Any bytes are safe to give it.
/// Separate readers may run on separate threads.
class HContentImage : public FObjectRef {
public:
    /// The bits of a mask that chooses what is decoded.
    enum Section : unsigned { Metadata = 1, MainImage = 2, Values = 4, SecondImage = 8, AllSections = 15 };

    enum class FileResult { Loaded, Unreadable, Damaged };

    ContainerFormat::Header header;
    /// Null when absent, not JSON, or longer than a megabyte inflated.
    Json::Value metadata;
    /// The picture in colour, or the icon.
    FImage mainImage;
    /// The palette: 24 bits a colour, red in the low byte.
    FHeap<uint32_t> values;
    /// The plane of colour indices. load() does not check it against the palette: see isPlaneWithinPalette().
    FImage secondImage;

    /// The longest side of the largest picture that the game asks for.
    static constexpr int kLargestPictureSide = 2048;

    /// Decodes the sections in `mask`, descrambling them in place, the images whatever the mask, so `bytes` cannot be
    /// loaded twice. False when any section, chosen or not, runs past the end or a chosen one does not decode; what
    /// came before it is kept.
    ///
    /// The images' sizes are read from their headers and judged before anything is decoded, so that no container can
    /// make it take more than a picture's memory. False too when the main image is longer than `longestSide` on either
    /// side, or the plane is larger than the main image on either side or has another shape: it must be the main
    /// image, or that image made smaller, each side to the nearest pixel. A plane whose main image gives no size may
    /// be as long as `longestSide`.
    bool load(FHeap<uint8_t>& bytes, unsigned mask, int longestSide = kLargestPictureSide);

    FileResult loadFile(const std::string& path, unsigned mask, int longestSide = kLargestPictureSide);

    /// Loads all of a file of the download cache. One that is no container is deleted, so that it is fetched again.
    bool loadCacheFile(const std::string& path, int longestSide = kLargestPictureSide);

    /// Whether the plane is one byte a pixel, and every pixel names a colour of the palette: what a picture needs to
    /// be played. One pass over the plane.
    bool isPlaneWithinPalette() const;

    /// Forgets everything and frees its memory.
    void clear();

    static void decodeData(uint8_t* data, size_t length, uint16_t seed);

private:
    bool _loadMetadata(std::span<uint8_t> section);
    void _loadValues(std::span<const uint8_t> section);
};
