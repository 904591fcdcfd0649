/*
 * Compresses input through feed and step into a zlib stream that the first write opens. Output may
 * stay inside zlib until flush, which finishes and closes the stream; the static write runs the
 * whole sequence for one block.
 */
#include "mod/core/FZStreamWriter.h"

#include <zlib.h>

FZStreamWriter::~FZStreamWriter() {
    _end();
}

bool FZStreamWriter::write(const void* data, long long n) {
    if (!active) active = deflateInit(stream.get(), Z_BEST_COMPRESSION) == Z_OK;
    return active && feed(data, n, [this] {
               while (stream->avail_in > 0) {
                   if (step(deflate, Z_NO_FLUSH) != Z_OK) return false;
               }
               return true;
           });
}

bool FZStreamWriter::flush() {
    if (!active) return true;
    // When finishing, Z_OK means that the buffer filled up with more to come, so deflate runs
    // again until it reports Z_STREAM_END.
    int status = Z_OK;
    while (status == Z_OK) status = step(deflate, Z_FINISH);
    if (status != Z_STREAM_END) return false;
    _end();
    return true;
}

bool FZStreamWriter::write(const void* data, long long n, FHeap<unsigned char>& out) {
    FZStreamWriter packer;
    packer.appendTo(out);
    return packer.write(data, n) && packer.flush();
}

void FZStreamWriter::_end() {
    if (std::exchange(active, false)) deflateEnd(stream.get());
}
