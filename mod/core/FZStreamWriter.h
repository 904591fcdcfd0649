#pragma once

#include "mod/core/FZStream.h"

/// Deflates into a zlib stream at the best compression. A stream that is not flushed is abandoned.
class FZStreamWriter : public FZStream {
public:
    ~FZStreamWriter() override;

    bool write(const void* data, long long n);
    /// Finishes the stream, if one was begun. The next `write` begins another.
    bool flush();

    /// Appends `data` to `out` as one whole stream.
    static bool write(const void* data, long long n, FHeap<unsigned char>& out);

private:
    void _end();
};
