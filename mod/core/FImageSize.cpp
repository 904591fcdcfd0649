// Reading an encoded picture's size from its header alone. Each format is read the way its decoder reads it, so that
// the size answered here is the size that a decode would allocate.

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <limits>

// These need <cstdio> before them.
#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include "mod/core/FDestroyable.h"
#include "mod/core/FImage.h"

namespace {

using Size = std::optional<vec2_t<int>>;

constexpr size_t kPngSignatureSize = 8;
/// The first chunk's length and type, then the width and the height.
constexpr size_t kPngSizeEnd = kPngSignatureSize + 16;

Size sizeOf(unsigned long width, unsigned long height) {
    constexpr unsigned long kLargest = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return vec2_t<int>{static_cast<int>(width), static_cast<int>(height)};
}

uint32_t bigEndianAt(const unsigned char* data) {
    return uint32_t{data[0]} << 24 | uint32_t{data[1]} << 16 | uint32_t{data[2]} << 8 | data[3];
}

/// The decoder refuses a file that does not begin with its header chunk.
Size pngSize(const unsigned char* data, long long n) {
    if (n < static_cast<long long>(kPngSizeEnd) || png_sig_cmp(data, 0, kPngSignatureSize) != 0) return std::nullopt;
    const unsigned char* chunk = data + kPngSignatureSize;
    if (bigEndianAt(chunk) != 13 || !std::equal(chunk + 4, chunk + 8, "IHDR")) return std::nullopt;
    return sizeOf(bigEndianAt(chunk + 8), bigEndianAt(chunk + 12));
}

struct JpegErrorTrap : jpeg_error_mgr {
    JpegErrorTrap() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrorTrap*>(codec->err)->exit, 1); };
        emit_message = [](j_common_ptr, int) {};
    }

    std::jmp_buf exit;
};

/// libjpeg reads the markers up to the first scan, and allocates nothing for the picture.
Size jpegSize(const unsigned char* data, long long n) {
    if (n <= 0) return std::nullopt;
    JpegErrorTrap trap;
    FDestroyable<jpeg_decompress_struct> codec({}, [](auto& made) { jpeg_destroy_decompress(&made); });
    codec.value.err = &trap;
    if (setjmp(trap.exit)) return std::nullopt;
    jpeg_create_decompress(&codec.value);
    jpeg_mem_src(&codec.value, data, static_cast<unsigned long>(n));
    if (jpeg_read_header(&codec.value, TRUE) != JPEG_HEADER_OK) return std::nullopt;
    return sizeOf(codec.value.image_width, codec.value.image_height);
}

Size webpSize(const unsigned char* data, long long n) {
    int width = 0;
    int height = 0;
    if (n <= 0 || !WebPGetInfo(data, static_cast<size_t>(n), &width, &height)) return std::nullopt;
    return sizeOf(static_cast<unsigned long>(width), static_cast<unsigned long>(height));
}

}  // namespace

std::optional<vec2_t<int>> FImage::readSize(const unsigned char* data, long long n, const Packer& codec) {
    switch (codec.codecId) {
        case PNG::kCodecId: return pngSize(data, n);
        case JPEG::kCodecId: return jpegSize(data, n);
        case WEBP::kCodecId: return webpSize(data, n);
        default: return std::nullopt;
    }
}
