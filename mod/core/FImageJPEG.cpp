// libjpeg reports errors by a long jump, which runs no destructors: everything that needs one is made before the
// setjmp, and the functions called after it keep only plain locals.

#include <csetjmp>
#include <cstdint>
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

/// Refuses, as damaged, the scans that libjpeg takes without a warning although the format forbids them and its own
/// encoder will not write them: a first scan of a coefficient that an earlier scan has already sent down to its last
/// bit, and in a file that is not progressive a second scan of a colour. Each would make libjpeg go over the blocks of
/// its colours again. With the scans that libjpeg calls out of order (see ErrorTrap), no bit of any coefficient can
/// then come twice, and what is left for the limit on scans are legal scripts that send bands bit by bit.
struct ScanCheck : jpeg_progress_mgr {
    /// Ten times what a usual encoder writes, and five times what libjpeg's own progression writes for four colours.
    /// What it still bounds are legal scripts, each scan of which costs a pass over the blocks of its colours. At 2048
    /// x 2048 pixels, where that progression of a colour picture decodes in about 30 ms (100 ms arithmetic-coded), a
    /// legal script of 100 scans of one grey takes 60 ms (140 ms), and one of 99 scans of four colours,
    /// arithmetic-coded with every scan's data left out, 140 ms: a good arithmetic-coded file of those colours takes
    /// 430 ms. The 500 that the library's other interface allows, when asked to limit scans, would take five times as
    /// long.
    static constexpr int kMostScans = 100;

    ScanCheck() : jpeg_progress_mgr{} { progress_monitor = check; }

    // libjpeg calls this before it reads each further piece of the file, so at least once for every scan after its
    // header has been read: the scan's parameters are set by then, and coef_bits already holds the scan's own bit, so
    // what earlier scans sent is kept here.
    static void check(j_common_ptr codec) {
        auto* self = static_cast<ScanCheck*>(codec->progress);
        const auto* decoder = reinterpret_cast<j_decompress_ptr>(codec);
        if (decoder->input_scan_number == self->checkedScan) return;
        self->checkedScan = decoder->input_scan_number;
        if (self->checkedScan > kMostScans || !self->isNew(*decoder)) ErrorTrap::fail(codec);
    }

    // Whether the scan that was just read sends no coefficient again, and takes note of what it sends whole.
    bool isNew(const jpeg_decompress_struct& decoder) {
        constexpr std::uint64_t kAll = ~std::uint64_t{0};
        constexpr int kLast = DCTSIZE2 - 1;
        // libjpeg has checked a progressive scan's band; a scan that is not progressive sends every coefficient whole.
        const bool isProgressive = decoder.progressive_mode;
        const std::uint64_t band = isProgressive ? (kAll >> (kLast - decoder.Se)) & (kAll << decoder.Ss) : kAll;
        const bool isFirst = !isProgressive || decoder.Ah == 0, isWhole = !isProgressive || decoder.Al == 0;
        for (int i = 0; i < decoder.comps_in_scan; ++i) {
            if (isFirst && (whole[decoder.cur_comp_info[i]->component_index] & band) != 0) return false;
        }
        if (!isWhole) return true;
        for (int i = 0; i < decoder.comps_in_scan; ++i) whole[decoder.cur_comp_info[i]->component_index] |= band;
        return true;
    }

    /// For each colour, one bit for each coefficient, in zigzag order, that a scan has sent down to its last bit.
    std::uint64_t whole[MAX_COMPONENTS]{};
    int checkedScan = 0;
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
    ScanCheck scanCheck;
    FDestroyable<jpeg_decompress_struct> codec({}, [](auto& made) { jpeg_destroy_decompress(&made); });
    codec.value.err = &trap;
    if (setjmp(trap.exit)) return false;
    jpeg_create_decompress(&codec.value);
    codec.value.progress = &scanCheck;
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
