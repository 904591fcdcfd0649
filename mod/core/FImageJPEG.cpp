// libjpeg reports errors by a long jump, which runs no destructors: everything that needs one is made before the
// setjmp, and the functions called after it keep only plain locals.

#include <csetjmp>
#include <cstdio>
#include <string_view>

// These need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

#include "mod/core/FDestroyable.h"
#include "mod/core/FImage.h"

namespace {

using namespace std::string_view_literals;

constexpr int kProfileMarker = JPEG_APP0 + 2;
/// Opens a marker that holds a whole profile: piece 1 of 1.
constexpr std::string_view kProfilePrefix = "ICC_PROFILE\0\1\1"sv;
constexpr unsigned kAnyMarkerLength = 0xffff;
constexpr int kBestQuality = 100;

/// Turns libjpeg's errors into a jump to `exit`, and keeps it quiet.
struct ErrorTrap : jpeg_error_mgr {
    ErrorTrap() {
        jpeg_std_error(this);
        error_exit = fail;
        emit_message = onMessage;
    }

    [[noreturn]] static void fail(j_common_ptr codec) { std::longjmp(static_cast<ErrorTrap*>(codec->err)->exit, 1); }

    // Of data that is cut short libjpeg only warns, and paints the rest of the picture grey. Of scans out of order,
    // such as one sent again, it warns too and decodes each of them over the whole picture: no encoder writes that.
    static void onMessage(j_common_ptr codec, int) {
        switch (codec->err->msg_code) {
            case JWRN_JPEG_EOF:
            case JWRN_HIT_MARKER:
            case JWRN_BOGUS_PROGRESSION: fail(codec);
            default: break;
        }
    }

    std::jmp_buf exit;
};

/// Stops a file with far more scans than any encoder writes, as damaged: each scan makes libjpeg go over the blocks of
/// its colours again. A progressive file from a usual encoder has about ten scans, one that is not progressive at most
/// one for each colour. Scans out of order never get this far (see ErrorTrap): what is left for this limit are scans
/// that libjpeg takes, which send a band bit by bit or send a whole band once more.
struct ScanLimit : jpeg_progress_mgr {
    /// Ten times what a usual encoder writes, and five times what libjpeg's own progression writes for four colours.
    /// At 2048 x 2048 pixels, where libjpeg's own progression of a colour picture decodes in about 30 ms (100 ms
    /// arithmetic-coded), a legal script of 100 scans of one grey takes 60 ms (140 ms). A hundred scans that send a
    /// band again with no data, which only arithmetic coding takes without a warning, take 0.12 s for one colour's AC
    /// band, 0.45 s for the DC of three colours at full size and 1.7 s for four. Scans that carry data cost what their
    /// data cost: 50 MB of them, coded arithmetically, 6 s. The 500 that the library's other interface allows, when
    /// asked to limit scans, would take five times as long.
    static constexpr int kMostScans = 100;

    ScanLimit() : jpeg_progress_mgr{} { progress_monitor = check; }

    // libjpeg calls this before it reads each further piece of the file, so before every scan.
    static void check(j_common_ptr codec) {
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMostScans) ErrorTrap::fail(codec);
    }
};

/// Lets libjpeg write straight into a heap. Its own memory destination loses the buffer when encoding fails.
struct HeapDestination : jpeg_destination_mgr {
    static constexpr long long kFirstSize = 16384;

    explicit HeapDestination(FHeap<unsigned char>& out) : jpeg_destination_mgr{}, out(out) {
        init_destination = [](j_compress_ptr codec) { grow(codec); };
        empty_output_buffer = grow;
        term_destination = [](j_compress_ptr codec) {
            auto* self = static_cast<HeapDestination*>(codec->dest);
            self->out.pop(static_cast<long long>(self->free_in_buffer));
        };
    }

    static boolean grow(j_compress_ptr codec) {
        auto* self = static_cast<HeapDestination*>(codec->dest);
        const long long written = self->out.count;
        if (!self->out.reserve(std::max(2 * written, kFirstSize))) ERREXIT1(codec, JERR_OUT_OF_MEMORY, 0);
        self->next_output_byte = self->out.items + written;
        self->free_in_buffer = static_cast<size_t>(self->out.count - written);
        return TRUE;
    }

    FHeap<unsigned char>& out;
};

J_COLOR_SPACE colourSpaceOf(int channels) {
    switch (channels) {
        case 1: return JCS_GRAYSCALE;
        case 3: return JCS_RGB;
        case 4: return JCS_CMYK;
        default: return JCS_UNKNOWN;
    }
}

void readProfile(const jpeg_decompress_struct& codec, FImage& image) {
    image.iccName.clear();
    image.iccData.clear();
    for (jpeg_saved_marker_ptr marker = codec.marker_list; marker; marker = marker->next) {
        const std::string_view content(reinterpret_cast<const char*>(marker->data), marker->data_length);
        if (!content.starts_with(kProfilePrefix)) continue;
        image.iccName = '-';
        image.iccData.add_array(marker->data + kProfilePrefix.size(), std::ssize(content) - std::ssize(kProfilePrefix));
    }
}

void writeProfile(jpeg_compress_struct& codec, const FHeap<unsigned char>& profile) {
    jpeg_write_m_header(&codec, kProfileMarker, static_cast<unsigned>(kProfilePrefix.size() + profile.count));
    for (const char byte : kProfilePrefix) jpeg_write_m_byte(&codec, byte);
    for (const unsigned char byte : profile) jpeg_write_m_byte(&codec, byte);
}

bool decode(jpeg_decompress_struct& codec, FImage& image) {
    jpeg_save_markers(&codec, kProfileMarker, kAnyMarkerLength);
    jpeg_read_header(&codec, TRUE);
    readProfile(codec, image);

    // The size is judged before decompression starts, which may itself allocate for the whole picture.
    jpeg_calc_output_dimensions(&codec);
    if (colourSpaceOf(codec.output_components) == JCS_UNKNOWN ||
        !image.alloc(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height),
                     codec.output_components)) {
        return false;
    }

    jpeg_start_decompress(&codec);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = image.pixelAt(0, y);
        if (jpeg_read_scanlines(&codec, &row, 1) != 1) return false;
    }
    return jpeg_finish_decompress(&codec);
}

void encode(jpeg_compress_struct& codec, const FImage& image, int quality) {
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = image.channels;
    codec.in_color_space = colourSpaceOf(image.channels);
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, std::min(quality, kBestQuality), TRUE);

    jpeg_start_compress(&codec, TRUE);
    if (!image.iccData.isEmpty()) writeProfile(codec, image.iccData);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(image.pixelAt(0, y));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
}

}  // namespace

bool FImage::JPEG::load(FImage& image, const unsigned char* data, long long n) const {
    if (n <= 0) return false;

    ErrorTrap trap;
    ScanLimit scanLimit;
    FDestroyable<jpeg_decompress_struct> codec({}, [](auto& made) { jpeg_destroy_decompress(&made); });
    codec.value.err = &trap;
    if (setjmp(trap.exit)) return false;
    jpeg_create_decompress(&codec.value);
    codec.value.progress = &scanLimit;
    jpeg_mem_src(&codec.value, data, static_cast<unsigned long>(n));
    return decode(codec.value, image);
}

bool FImage::JPEG::save(const FImage& image, FHeap<unsigned char>& out) const {
    out.clear();
    if (colourSpaceOf(image.channels) == JCS_UNKNOWN) return false;

    ErrorTrap trap;
    HeapDestination destination(out);
    FDestroyable<jpeg_compress_struct> codec({}, [](auto& made) { jpeg_destroy_compress(&made); });
    codec.value.err = &trap;
    if (setjmp(trap.exit)) {
        out.clear();
        return false;
    }
    jpeg_create_compress(&codec.value);
    codec.value.dest = &destination;
    encode(codec.value, image, quality);
    return true;
}
