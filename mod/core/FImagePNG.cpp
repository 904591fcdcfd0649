// libpng reports errors by a long jump, which runs no destructors: everything that needs one is made before the
// setjmp, and the functions called after it keep only plain locals.

#include <algorithm>

#include <png.h>

#include "mod/core/FBlobReader.h"
#include "mod/core/FDestroyable.h"
#include "mod/core/FImage.h"

namespace {

constexpr int kSignatureSize = 8;
constexpr int kBitDepth = 8;
/// Deflate cannot pack better than this.
constexpr unsigned long long kBestCompression = 1032;
constexpr char kUnnamedProfile[] = "-";

struct Handles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_infop endInfo = nullptr;
};

[[noreturn]] void onError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

/// The file as libpng reads it, and how far the rows have come.
///
/// Once the last row is in, libpng inflates whatever compressed data is left before it returns from that row. A good
/// file has a few bytes left there: the end of the stream, its checksum, a chunk's frame. A kilobyte more can hold
/// a megabyte of nothing, and a megabyte a gigabyte, so past the last row libpng gets little more than a good file
/// needs, and then the image is done.
struct Source {
    Source(const unsigned char* data, long long n) : reader(data, n) {}

    FBlobReader reader;
    /// The rows of every pass that libpng still has to hand over.
    long long rowsLeft = 0;
    bool isReadingRows = false;
    long long readPastLastRow = 0;
    /// Every row was decoded, and reading stopped where the data went on too long. It is read after the long jump, and
    /// of what changed since the setjmp only what is volatile is sure to keep its value.
    volatile bool isCutPastLastRow = false;
    /// Where the next chunk begins. libpng reads a chunk's length and type there before it decides what to do with it.
    long long nextChunkAt = kSignatureSize;
    /// The colour profiles that have come so far.
    int profiles = 0;
};

/// Far more than any good file has after its last row.
constexpr long long kMostPastLastRow = 1024;
/// How much compressed data libpng takes at a time, so also how much it can hold unread when the last row is in.
constexpr size_t kReadAhead = 1024;

/// A chunk's length and type before its data, and its checksum after.
constexpr long long kChunkHeader = 8;
constexpr long long kChunkFrame = kChunkHeader + 4;

/// A file has one colour profile at most, yet libpng inflates every one that comes before the image, each up to its
/// limit for one chunk, and keeps the last. So the first is read, and any other passed over.
void onChunk(png_structp png, Source& source, png_const_bytep header) {
    source.nextChunkAt += kChunkFrame + png_get_uint_32(header);
    if (std::equal(header + 4, header + kChunkHeader, "iCCP") && ++source.profiles == 2) {
        static constexpr png_byte kProfile[] = "iCCP";
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kProfile, 1);
    }
}

void pngReaderCallback(png_structp png, png_bytep data, size_t size) {
    const auto n = static_cast<long long>(size);
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->isReadingRows && source->rowsLeft == 0) {
        source->readPastLastRow += n;
        if (source->readPastLastRow > kMostPastLastRow) {
            source->isCutPastLastRow = true;
            png_error(png, "data past the last row");
        }
    }
    const bool isChunkHeader = source->reader.position == source->nextChunkAt && n >= kChunkHeader;
    if (source->reader.forceRead(data, n) != n) png_error(png, "pngReaderCallback failed");
    if (isChunkHeader) onChunk(png, *source, data);
}

/// Called for every row of every pass once it is inflated, before libpng looks at what follows it.
void countRow(png_structp png, png_row_infop, png_bytep) {
    --static_cast<Source*>(png_get_io_ptr(png))->rowsLeft;
}

long long rowsOfEveryPass(int width, int height, int passes) {
    if (passes == 1) return height;
    long long rows = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (PNG_PASS_COLS(width, pass) > 0) rows += PNG_PASS_ROWS(height, pass);
    }
    return rows;
}

void pngWriterCallback(png_structp png, png_bytep data, size_t size) {
    const auto n = static_cast<long long>(size);
    auto* out = static_cast<FHeap<unsigned char>*>(png_get_io_ptr(png));
    if (!out->resize(out->count + n)) png_error(png, "out of memory");
    out->add_array(data, n);
}

void readProfile(png_structp png, png_infop info, FImage& image) {
    image.iccName.clear();
    image.iccData.clear();
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 size = 0;
    if (!png_get_iCCP(png, info, &name, &compression, &profile, &size)) return;
    image.iccName = name && *name ? name : kUnnamedProfile;
    image.iccData.add_array(profile, size);
}

/// Text is never read, and libpng would inflate every compressed piece of it, each up to its limit for one chunk and
/// up to a thousand of them, whatever the file weighs. So libpng passes over these chunks, checking only their sums.
void skipText(png_structp png) {
    static constexpr png_byte kText[] = "tEXt\0zTXt\0iTXt";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kText, sizeof kText / 5);
}

void expandToWholeBytes(png_structp png, png_infop info) {
    png_set_expand(png);
    const bool hasAlpha =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    if (hasAlpha) png_set_gray_to_rgb(png);
}

bool decode(const Handles& handles, Source& source, FImage& image) {
    const auto [png, info, endInfo] = handles;
    const long long fileSize = source.reader.size;
    png_set_compression_buffer_size(png, kReadAhead);
    skipText(png);
    png_read_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_bit_depth(png, info) > kBitDepth) return false;
    // A few bytes must not be able to make us clear gigabytes.
    if (png_get_rowbytes(png, info) * height > fileSize * kBestCompression) return false;

    readProfile(png, info, image);
    expandToWholeBytes(png, info);
    const int passes = png_set_interlace_handling(png);
    png_set_read_user_transform_fn(png, countRow);
    png_read_update_info(png, info);
    if (!image.alloc(width, height, png_get_channels(png, info))) return false;
    image.pixels.fill0();

    source.rowsLeft = rowsOfEveryPass(width, height, passes);
    source.isReadingRows = true;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) png_read_row(png, image.pixelAt(0, y), nullptr);
    }
    source.isReadingRows = false;
    png_read_end(png, endInfo);
    return true;
}

int colourTypeOf(int channels) {
    switch (channels) {
        case 1: return PNG_COLOR_TYPE_GRAY;
        case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
        case 3: return PNG_COLOR_TYPE_RGB;
        default: return PNG_COLOR_TYPE_RGB_ALPHA;
    }
}

void encode(png_structp png, png_infop info, const FImage& image) {
    png_set_IHDR(png, info, image.width, image.height, kBitDepth, colourTypeOf(image.channels), PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!image.iccData.isEmpty()) {
        png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
        png_set_iCCP(png, info, image.iccName.empty() ? kUnnamedProfile : image.iccName.c_str(),
                     PNG_COMPRESSION_TYPE_BASE, image.iccData.items, static_cast<png_uint_32>(image.iccData.count));
    }
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.pixelAt(0, y));
    png_write_end(png, nullptr);
}

}  // namespace

bool FImage::PNG::load(FImage& image, const unsigned char* data, long long n) const {
    if (n < kSignatureSize || png_sig_cmp(data, 0, kSignatureSize) != 0) return false;

    FDestroyable<Handles> guard({},
                                [](Handles& made) { png_destroy_read_struct(&made.png, &made.info, &made.endInfo); });
    Handles& handles = guard.value;
    handles.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    handles.info = png_create_info_struct(handles.png);
    handles.endInfo = png_create_info_struct(handles.png);
    if (!handles.info || !handles.endInfo) return false;

    Source source(data, n);
    png_set_read_fn(handles.png, &source, pngReaderCallback);
    if (setjmp(png_jmpbuf(handles.png))) return source.isCutPastLastRow;
    return decode(handles, source, image);
}

bool FImage::PNG::save(const FImage& image, FHeap<unsigned char>& out) const {
    out.clear();
    if (image.isEmpty() || image.channels > 4) return false;

    FDestroyable<Handles> guard({}, [](Handles& made) { png_destroy_write_struct(&made.png, &made.info); });
    Handles& handles = guard.value;
    handles.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    handles.info = png_create_info_struct(handles.png);
    if (!handles.info) return false;

    png_set_write_fn(handles.png, &out, pngWriterCallback, [](png_structp) {});
    if (setjmp(png_jmpbuf(handles.png))) {
        out.clear();
        return false;
    }
    encode(handles.png, handles.info, image);
    return true;
}
