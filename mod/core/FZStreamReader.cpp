/*
 * Inflates the pieces that feed supplies, one output buffer per step. The zlib stream is opened
 * when input is waiting and closed at its end marker, so bytes left over after one stream open the
 * next.
 */
#include "mod/core/FZStreamReader.h"

#include <zlib.h>

namespace {

constexpr int kDetectZlibOrGzip = 32;

}  // namespace

FZStreamReader::~FZStreamReader() {
    _end();
}

bool FZStreamReader::read(const unsigned char* data, long long n) {
    return feed(data, n, [this] { return _inflateInput(); });
}

bool FZStreamReader::read(const void* data, long long n, FHeap<unsigned char>& out) {
    FZStreamReader reader;
    reader.appendTo(out);
    return reader.read(static_cast<const unsigned char*>(data), n);
}

bool FZStreamReader::_inflateInput() {
    // After filling the buffer, zlib may hold more output even though it has taken all the input.
    while (stream->avail_in > 0 || (active && stream->avail_out == 0)) {
        if (!active) active = inflateInit2(stream.get(), MAX_WBITS + kDetectZlibOrGzip) == Z_OK;
        if (!active) return false;

        const int status = step(inflate, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            _end();
        } else if (status != Z_OK) {
            // With no input left, Z_BUF_ERROR means only that the last output had exactly filled
            // the buffer and nothing more was pending, so the read succeeded.
            return status == Z_BUF_ERROR && stream->avail_in == 0;
        }
    }
    return true;
}

void FZStreamReader::_end() {
    if (std::exchange(active, false)) inflateEnd(stream.get());
}
