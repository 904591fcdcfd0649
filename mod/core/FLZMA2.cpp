#include "mod/core/FLZMA2.h"

#include <lzma.h>

#include "mod/core/FBlobReader.h"
#include "mod/core/FBlobWriter.h"
#include "mod/core/FDestroyable.h"

namespace {

constexpr uint32_t kLevel = 9;
constexpr long long kBufferSize = 32768;

/// Runs the rest of `in` through the coder that `open` makes. True when the coder reached the end of its stream.
bool transcode(lzma_ret (*open)(lzma_stream*, const lzma_filter*), const lzma_filter& filter, const FBlobReader& in,
               const FBlobWriter& out) {
    FDestroyable<lzma_stream> coder({}, [](lzma_stream& stream) { lzma_end(&stream); });
    lzma_stream& stream = coder.value;
    const lzma_filter chain[] = {filter, {LZMA_VLI_UNKNOWN, nullptr}};
    FHeap<unsigned char> buffer;
    if (!buffer.reserve(kBufferSize) || open(&stream, chain) != LZMA_OK) return false;

    stream.next_in = in.data + in.position;
    stream.avail_in = static_cast<size_t>(in.size - in.position);
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK) {
        stream.next_out = buffer.items;
        stream.avail_out = kBufferSize;
        status = lzma_code(&stream, LZMA_FINISH);
        out.write(buffer.items, stream.next_out - buffer.items);
    }
    in.position += static_cast<long long>(stream.total_in);
    return status == LZMA_STREAM_END;
}

}  // namespace

bool FLZMA2::encode(const FBlobReader& in, const FBlobWriter& out) {
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, kLevel)) return false;
    // The level's own dictionary would cost hundreds of megabytes, however small the input.
    options.dict_size = std::clamp<long long>(in.size - in.position, LZMA_DICT_SIZE_MIN, options.dict_size);

    const lzma_filter filter{LZMA_FILTER_LZMA2, &options};
    uint8_t property = 0;
    if (lzma_properties_encode(&filter, &property) != LZMA_OK) return false;
    out.write(property);
    return transcode(lzma_raw_encoder, filter, in, out);
}

bool FLZMA2::decode(const FBlobReader& in, const FBlobWriter& out) {
    const auto property = in.read<uint8_t>();
    if (in.error) return false;

    FDestroyable<lzma_filter> filter({LZMA_FILTER_LZMA2, nullptr}, [](lzma_filter& used) { std::free(used.options); });
    return lzma_properties_decode(&filter.value, nullptr, &property, sizeof property) == LZMA_OK &&
           transcode(lzma_raw_decoder, filter.value, in, out);
}
