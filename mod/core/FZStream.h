#pragma once

#include <memory>

#include "mod/core/FBlobWriter.h"
#include "mod/core/FObjectWrapper.h"

struct z_stream_s;

/// What FZStreamReader and FZStreamWriter share: a zlib stream whose output reaches `writer` a buffer at a time.
/// After a failure a stream is good only for being destroyed.
class FZStream {
public:
    static constexpr long long kDefaultBufferSize = 32768;

    virtual ~FZStream();

    /// Sets the size of the output buffer, and so of the largest block that the writer gets.
    void initialize(long long bufferSize);

    /// Where the output goes. Without one it is dropped.
    FObjectWrapper<FBlobWriter> writer;

protected:
    FZStream();

    /// Makes the output go to the end of `out`, which must outlive the stream.
    void appendTo(FHeap<unsigned char>& out);
    /// Calls `consume` with each piece of the input that zlib's 32-bit counters can take, until it answers false.
    bool feed(const void* data, long long n, const std::function<bool()>& consume);
    /// Runs `code` (inflate or deflate) once into the whole buffer, passes on what it made and answers its status.
    int step(int (*code)(z_stream_s*, int), int flushMode);

    const std::unique_ptr<z_stream_s> stream;
    /// Whether `stream` is open.
    bool active = false;

private:
    long long _bufferSize = kDefaultBufferSize;
    FHeap<unsigned char> _buffer;
};
