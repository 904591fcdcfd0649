#pragma once

#include "mod/core/FZStream.h"

/// Inflates zlib or gzip data as it arrives. Streams that follow one another are inflated in turn.
class FZStreamReader : public FZStream {
public:
    ~FZStreamReader() override;

    /// Takes the next `n` bytes and writes all the output that they complete. False on corrupt data.
    bool read(const unsigned char* data, long long n);

    /// Appends the inflated `data` to `out`. The stream need not be complete.
    static bool read(const void* data, long long n, FHeap<unsigned char>& out);

private:
    bool _inflateInput();
    void _end();
};
