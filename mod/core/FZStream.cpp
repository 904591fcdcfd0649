/*
 * Drives a zlib stream for both directions: feed hands over the input in pieces, its callback runs
 * step until a piece is used up, and step passes the output to the writer. next_in is set once per
 * feed and advanced by zlib, so the pieces follow on from one another.
 */
#include "mod/core/FZStream.h"

#include <zlib.h>

#include <climits>

// make_unique zeroes the struct, and zlib takes its null allocator fields as a request for the
// default allocator.
FZStream::FZStream() : stream(std::make_unique<z_stream>()) {}

FZStream::~FZStream() = default;

void FZStream::initialize(long long bufferSize) {
    // A buffer of 0 would leave zlib no room to make progress, and avail_out cannot count beyond
    // UINT_MAX.
    _bufferSize = std::clamp<long long>(bufferSize, 1, UINT_MAX);
}

void FZStream::appendTo(FHeap<unsigned char>& out) {
    writer.create([&out](const unsigned char* data, long long n) { out.add_array(data, n); });
}

bool FZStream::feed(const void* data, long long n, const std::function<bool()>& consume) {
    stream->next_in = static_cast<Bytef*>(const_cast<void*>(data));
    while (n > 0) {
        stream->avail_in = static_cast<uInt>(std::min<long long>(n, UINT_MAX));
        n -= stream->avail_in;
        if (!consume()) return false;
    }
    return true;
}

int FZStream::step(int (*code)(z_stream*, int), int flushMode) {
    if (!_buffer.reserve(_bufferSize)) return Z_MEM_ERROR;
    stream->next_out = _buffer.items;
    stream->avail_out = static_cast<uInt>(_buffer.count);
    const int status = code(stream.get(), flushMode);
    if (writer && (status == Z_OK || status == Z_STREAM_END)) {
        writer->write(_buffer.items, _buffer.count - stream->avail_out);
    }
    return status;
}
