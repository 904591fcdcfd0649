#pragma once

class FBlobReader;
class FBlobWriter;

/// LZMA2 blobs: one byte that gives the dictionary's size, then a raw LZMA2 stream up to its end marker. There is no
/// length and no checksum.
class FLZMA2 {
public:
    /// Packs the rest of `in`.
    static bool encode(const FBlobReader& in, const FBlobWriter& out);
    /// False for a blob that is corrupt or cut short; `out` may have had a part of it by then.
    static bool decode(const FBlobReader& in, const FBlobWriter& out);
};
