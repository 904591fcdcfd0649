#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

// These need <cstdio> before them.
#include <jpeglib.h>

#include "tests/mod/core/CoreTesting.h"

namespace {

struct Sample {
    const char* file;
    int codecId;
    /// The colours of the four quarters, one after another.
    Bytes quarters;
    int tolerance = 0;
};

const Bytes kColours = {200, 40, 40, 40, 200, 40, 40, 40, 200, 240, 240, 240};
const Bytes kHoled = {200, 40, 40, 255, 40, 200, 40, 255, 40, 40, 200, 255, 0, 0, 0, 0};
const Bytes kGreys = {85, 170, 255, 0};
const Bytes kHoledGreys = {85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255, 0, 0, 0, 0};

const Sample kSamples[] = {
    {"rgb.png", 1, kColours},
    {"interlaced.png", 1, kColours},
    {"palette.png", 1, kColours},
    {"rgba.png", 1, kHoled},
    {"palette-transparent.png", 1, kHoled},
    {"grey-2-bit.png", 1, kGreys},
    {"grey-transparent.png", 1, kHoledGreys},
    {"grey-alpha.png", 1, kHoledGreys},
    {"rgb.jpg", 2, kColours, 3},
    {"progressive.jpg", 2, kColours, 3},
    {"grey.jpg", 2, kGreys, 3},
    {"rgba.webp", 3, kHoled},
    {"lossy.webp", 3, kColours, 6},
};

int load(FImage& image, const Bytes& file) {
    return image.load(file.data(), std::ssize(file));
}

Bytes saved(const FImage& image, const FImage::Packer& codec) {
    FHeap<unsigned char> file;
    file.add(0xee);
    const bool isSaved = image.save(file, codec);
    EXPECT_EQ(isSaved, !file.isEmpty());
    return itemsOf(file);
}

void addChunk(Bytes& file, const char* type, const Bytes& data) {
    const auto addNumber = [&](uint32_t number) {
        for (int shift = 24; shift >= 0; shift -= 8) file.push_back(number >> shift);
    };
    addNumber(data.size());
    const size_t typeAt = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    addNumber(crc32(0, &file[typeAt], data.size() + 4));
}

/// The same PNG file, its image data now followed by `zeros` zero bytes in the same compressed stream: one chunk of
/// image data, then the file's own end.
Bytes withZerosPastTheLastRow(const Bytes& png, size_t zeros) {
    Bytes file(png.begin(), png.begin() + 8), packed, end;
    for (size_t at = 8; at < png.size();) {
        const uint32_t length = png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        const auto data = png.begin() + at + 8;
        if (type == "IDAT") {
            packed.insert(packed.end(), data, data + length);
        } else {
            Bytes& kept = packed.empty() ? file : end;
            kept.insert(kept.end(), png.begin() + at, data + length + 4);
        }
        at += length + 12;
    }
    uLongf rawSize = 1 << 20;
    Bytes raw(rawSize);
    EXPECT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
    raw.resize(rawSize + zeros);
    uLongf repackedSize = compressBound(raw.size());
    Bytes repacked(repackedSize);
    EXPECT_EQ(compress(repacked.data(), &repackedSize, raw.data(), raw.size()), Z_OK);
    repacked.resize(repackedSize);
    addChunk(file, "IDAT", repacked);
    file.insert(file.end(), end.begin(), end.end());
    return file;
}

/// The least that libpng takes for an RGB profile: a header, no tags, and filling.
Bytes colourProfile() {
    Bytes profile = noise(256);
    std::fill_n(profile.begin(), 132, 0);
    profile[2] = 1;
    std::memcpy(&profile[12], "mntrRGB XYZ ", 12);
    std::memcpy(&profile[36], "acsp", 4);
    std::memcpy(&profile[68], "\0\0\xf6\xd6\0\1\0\0\0\0\xd3\x2d", 12);  // The D50 white point.
    return profile;
}

/// The data of a chunk that a PNG decoder inflates: a name, a byte that says how it is compressed, and `plain` packed.
Bytes compressedChunk(const char* name, const Bytes& plain) {
    uLongf packedSize = compressBound(plain.size());
    Bytes packed(packedSize);
    EXPECT_EQ(compress2(packed.data(), &packedSize, plain.data(), plain.size(), Z_BEST_COMPRESSION), Z_OK);
    Bytes data(name, name + std::strlen(name) + 1);
    data.push_back(0);
    data.insert(data.end(), packed.begin(), packed.begin() + packedSize);
    return data;
}

/// A text chunk of each kind, and then `count` more compressed ones whose text inflates to `size` bytes each.
Bytes textChunks(int count, size_t size) {
    Bytes chunks;
    addChunk(chunks, "tEXt", {'T', 'i', 't', 'l', 'e', 0, 'f', 'o', 'x'});
    addChunk(chunks, "iTXt", {'T', 'i', 't', 'l', 'e', 0, 0, 0, 'f', 'r', 0, 0, 'r', 'e', 'n', 'a', 'r', 'd'});
    const Bytes text = compressedChunk("Comment", Bytes(size, ' '));
    for (int i = 0; i < count; ++i) addChunk(chunks, "zTXt", text);
    return chunks;
}

/// `count` colour profiles that libpng takes, each of `size` bytes.
Bytes profileChunks(int count, uint32_t size) {
    Bytes profile(size);
    for (int i = 0; i < 4; ++i) profile[i] = size >> (24 - 8 * i);
    const Bytes header = colourProfile();
    std::copy(header.begin() + 4, header.begin() + 132, profile.begin() + 4);
    const Bytes data = compressedChunk("wide", profile);
    Bytes chunks;
    for (int i = 0; i < count; ++i) addChunk(chunks, "iCCP", data);
    return chunks;
}

/// The PNG file with `chunks` put in right before its image data.
Bytes withChunksBeforeTheImage(const Bytes& png, const Bytes& chunks) {
    const auto imageAt = std::ranges::search(png, std::string_view("IDAT")).begin() - 4;
    Bytes file(png.begin(), imageAt);
    file.insert(file.end(), chunks.begin(), chunks.end());
    file.insert(file.end(), imageAt, png.end());
    return file;
}

/// Where one scan of a JPEG file lies: the Huffman table right before it, if any, its header, its data and its end.
struct ScanBytes {
    size_t from, header, data, end;
};

std::vector<ScanBytes> scansOf(const Bytes& jpeg) {
    constexpr unsigned char kTable = 0xc4, kScan = 0xda, kEnd = 0xd9;
    std::vector<ScanBytes> scans;
    size_t tableAt = 0;
    for (size_t at = 2; at + 4 <= jpeg.size() && jpeg[at + 1] != kEnd;) {
        const unsigned char marker = jpeg[at + 1];
        const size_t data = at + 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
        size_t end = data;
        if (marker == kScan) {
            // Entropy-coded data runs up to the next marker that is neither a stuffed byte nor a restart.
            while (jpeg[end] != 0xff || jpeg[end + 1] == 0 || (jpeg[end + 1] & 0xf8) == 0xd0) ++end;
            scans.push_back({tableAt != 0 ? tableAt : at, at, data, end});
        }
        tableAt = marker == kTable ? at : 0;
        at = end;
    }
    return scans;
}

/// The JPEG file with its scan number `scan` (from 0; -1 is the last) sent again `copies` times right after it, each
/// copy with the Huffman table before it and, unless `withData` is false, with its data.
Bytes withAScanRepeated(const Bytes& jpeg, int scan, int copies, bool withData = true) {
    const std::vector<ScanBytes> scans = scansOf(jpeg);
    const ScanBytes& repeated = scans.at(scan < 0 ? scans.size() + scan : scan);
    Bytes file(jpeg.begin(), jpeg.begin() + repeated.end);
    for (int i = 0; i < copies; ++i) {
        file.insert(file.end(), jpeg.begin() + repeated.from, jpeg.begin() + (withData ? repeated.end : repeated.data));
    }
    file.insert(file.end(), jpeg.begin() + repeated.end, jpeg.end());
    return file;
}

/// The same JPEG file, with more copies of its last scan, header alone or with data, up to `scans` scans.
Bytes withTheLastScanRepeatedUpTo(const Bytes& jpeg, int scans, bool withData) {
    return withAScanRepeated(jpeg, -1, scans - std::ssize(scansOf(jpeg)), withData);
}

/// The same JPEG file, with copies of its first scan's header, without data, up to `scans` scans.
Bytes withTheFirstScanRepeatedUpTo(const Bytes& jpeg, int scans) {
    return withAScanRepeated(jpeg, 0, scans - std::ssize(scansOf(jpeg)), false);
}

/// How libjpeg's own encoder is to write a file: its one scan, its own progression, or the scans given; and with
/// Huffman or arithmetic coding.
struct JpegScript {
    bool isProgressive = false;
    std::vector<jpeg_scan_info> scans{};
    bool isArithmetic = false;
};

/// A scan of the colours `components`, all in one scan when there are several.
jpeg_scan_info scanOf(std::initializer_list<int> components, int firstCoefficient, int lastCoefficient, int bitAbove,
                      int bit) {
    jpeg_scan_info scan{.comps_in_scan = static_cast<int>(components.size()),
                        .component_index = {},
                        .Ss = firstCoefficient,
                        .Se = lastCoefficient,
                        .Ah = bitAbove,
                        .Al = bit};
    std::copy(components.begin(), components.end(), scan.component_index);
    return scan;
}

/// A scan that is not progressive, of the colours `components`.
jpeg_scan_info sequentialScanOf(std::initializer_list<int> components) {
    return scanOf(components, 0, 63, 0, 0);
}

/// Libjpeg's encoder set up for `script`, at its default quality; `write` gives it the picture and finishes.
Bytes encodedByLibjpeg(int side, int channels, const JpegScript& script,
                       const std::function<void(jpeg_compress_struct&)>& write) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct codec{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &buffer, &size);
    codec.image_width = codec.image_height = side;
    codec.input_components = channels;
    codec.in_color_space = channels == 1 ? JCS_GRAYSCALE : channels == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&codec);
    if (script.isProgressive) jpeg_simple_progression(&codec);
    if (!script.scans.empty()) {
        codec.scan_info = script.scans.data();
        codec.num_scans = static_cast<int>(script.scans.size());
    }
    codec.arith_code = script.isArithmetic;
    write(codec);
    jpeg_destroy_compress(&codec);
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

/// A picture of diagonal stripes in squares, which leaves something in most of the coefficients.
FImage stripes(int side, int channels) {
    constexpr int kSquare = 37;
    FImage image;
    EXPECT_TRUE(image.alloc(side, side, channels));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            for (int c = 0; c < channels; ++c) {
                image.pixelAt(x, y)[c] = static_cast<unsigned char>((x + 3 * y + 70 * c) * (x / kSquare + y / kSquare));
            }
        }
    }
    return image;
}

Bytes encodedByLibjpeg(const FImage& picture, const JpegScript& script) {
    return encodedByLibjpeg(picture.width, picture.channels, script, [&](jpeg_compress_struct& codec) {
        jpeg_start_compress(&codec, TRUE);
        for (int y = 0; y < picture.height; ++y) {
            JSAMPROW row = const_cast<JSAMPROW>(picture.pixelAt(0, y));
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
    });
}

/// A grey picture whose every block holds a DC coefficient of 0 and AC coefficients of 3. Once a first scan at bit 1
/// has sent them all, a scan that refines them carries one correction bit for each and adds no coefficient.
Bytes everyAcCoefficientThree(int side, const JpegScript& script) {
    constexpr int kBlock = 8;
    constexpr JCOEF kAc = 3;
    return encodedByLibjpeg(side, 1, script, [&](jpeg_compress_struct& codec) {
        const auto blocks = static_cast<JDIMENSION>((side + kBlock - 1) / kBlock);
        const auto common = reinterpret_cast<j_common_ptr>(&codec);
        jvirt_barray_ptr coefficients = codec.mem->request_virt_barray(common, JPOOL_IMAGE, TRUE, blocks, blocks, 1);
        codec.mem->realize_virt_arrays(common);
        for (JDIMENSION row = 0; row < blocks; ++row) {
            JBLOCKROW blockRow = *codec.mem->access_virt_barray(common, coefficients, row, 1, TRUE);
            for (JDIMENSION column = 0; column < blocks; ++column) {
                std::fill(std::begin(blockRow[column]), std::end(blockRow[column]), kAc);
                blockRow[column][0] = 0;
            }
        }
        jpeg_write_coefficients(&codec, &coefficients);
        jpeg_finish_compress(&codec);
    });
}

/// One grey component of a script that libjpeg's encoder takes: coefficients 0 to `refined` - 1 each sent first at bit
/// 10 and then refined bit by bit, then the rest at once. That is 11 scans for each refined coefficient, and one more.
std::vector<jpeg_scan_info> aLegalScript(int refined) {
    constexpr int kFirstBit = 10;
    std::vector<jpeg_scan_info> scans;
    for (int coefficient = 0; coefficient < refined; ++coefficient) {
        scans.push_back(scanOf({0}, coefficient, coefficient, 0, kFirstBit));
        for (int bit = kFirstBit; bit > 0; --bit) scans.push_back(scanOf({0}, coefficient, coefficient, bit, bit - 1));
    }
    scans.push_back(scanOf({0}, refined, 63, 0, 0));
    return scans;
}

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

TEST(Codecs, ReadWhatOtherProgramsWrite) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.file);
        FImage image;
        ASSERT_EQ(image.load(FIXTURES_DIR + std::string(sample.file)), sample.codecId);
        ASSERT_EQ(vec3_t<int>(image.width, image.height, image.channels),
                  vec3_t<int>(16, 16, sample.quarters.size() / 4));
        auto expected = sample.quarters.begin();
        for (const vec2_t<int> at : {vec2_t{3, 3}, {12, 3}, {3, 12}, {12, 12}}) {
            for (int c = 0; c < image.channels; ++c) {
                EXPECT_NEAR(image.pixelAt(at.x, at.y)[c], *expected++, sample.tolerance);
            }
        }
    }
}

TEST(Codecs, RefuseWhatTheyCannotRead) {
    FImage image;
    EXPECT_EQ(load(image, fixture("deep.png")), 0);
    EXPECT_EQ(load(image, fixture("text.gz")), 0);
    EXPECT_EQ(image.load(FIXTURES_DIR "missing.png"), 0);
    EXPECT_FALSE(image.load(FIXTURES_DIR "rgb.png", FImage::JPEG()));
    EXPECT_FALSE(image.load(FIXTURES_DIR "rgb.jpg", FImage::PNG()));
}

TEST(Codecs, RefuseEveryCutFileAndSurviveCorruptOnes) {
    for (const Sample& sample : kSamples) {
        const Bytes file = fixture(sample.file);
        FImage image;
        for (size_t at = 0; at < file.size(); ++at) {
            EXPECT_EQ(load(image, Bytes(file.begin(), file.begin() + at)), 0) << sample.file << " cut at " << at;
            Bytes corrupt = file;
            corrupt[at] ^= 0x15;
            load(image, corrupt);
            EXPECT_EQ(image.pixels.count, image.stride() * image.height) << sample.file << " changed at " << at;
        }
    }
}

TEST(Codecs, ReadNoFurtherThanTheLastRowOfAPng) {
    // About eight kilobytes once packed: far more than the decoder may read past the last row.
    constexpr size_t kZeros = 8 << 20;
    constexpr size_t kEndChunk = 12;
    for (const Sample& sample : kSamples) {
        if (sample.codecId != FImage::PNG::kCodecId) continue;
        SCOPED_TRACE(sample.file);
        FImage good;
        ASSERT_EQ(load(good, fixture(sample.file)), 1);
        const Bytes longer = withZerosPastTheLastRow(fixture(sample.file), kZeros);
        // Reading up to the end would find this one cut short.
        const Bytes cutInTheZeros(longer.begin(), longer.end() - kEndChunk - 100);
        for (const Bytes& file : {longer, cutInTheZeros}) {
            FImage image;
            ASSERT_EQ(load(image, file), 1);
            EXPECT_EQ(itemsOf(image.pixels), itemsOf(good.pixels));
        }
    }
}

TEST(Codecs, SpendOnAHostileImageNoMoreThanOnItsPixels) {
    // Far more than any of these costs once decoded as it should be, even under a sanitizer, and far less than the
    // hundred long chunks cost when each is inflated.
    constexpr double kMostSeconds = 0.5;
    // Each just below what libpng inflates of one chunk.
    constexpr uint32_t kLongChunk = 7'990'000;
    FImage profiled = imageOf(1, 1, 3, {1, 2, 3});
    const Bytes profile = colourProfile();
    profiled.iccName = "studio";
    profiled.iccData.add_array(profile.data(), std::ssize(profile));
    const Bytes png = saved(profiled, FImage::PNG());
    constexpr int kSide = 512;
    constexpr int kScans = 100;
    const FImage colour = stripes(kSide, 3), grey = stripes(kSide, 1);
    const JpegScript progression{.isProgressive = true}, arithmetic{.isProgressive = true, .isArithmetic = true};
    // The AC coefficients' higher bits in one scan, and their last bit in the next.
    const JpegScript refined{.scans = {scanOf({0}, 0, 0, 0, 0), scanOf({0}, 1, 63, 0, 1), scanOf({0}, 1, 63, 1, 0)}};
    // Four colours' DC coefficients sent whole in one scan, then each colour's AC coefficients: libjpeg would take
    // that first scan again without a word, and in arithmetic coding with no data.
    const FImage cmyk = stripes(kSide, 4);
    const JpegScript cmykDc{.scans = {scanOf({0, 1, 2, 3}, 0, 0, 0, 0), scanOf({0}, 1, 63, 0, 0),
                                      scanOf({1}, 1, 63, 0, 0), scanOf({2}, 1, 63, 0, 0), scanOf({3}, 1, 63, 0, 0)},
                            .isArithmetic = true};
    // Not progressive: three colours in one scan, then the fourth.
    const JpegScript cmykSequential{.scans = {sequentialScanOf({0, 1, 2}), sequentialScanOf({3})},
                                    .isArithmetic = true};
    constexpr int kRefinedOfAHundred = 9, kRefinedOfMore = 11;

    struct Case {
        const char* name;
        Bytes file;
        /// The file it must decode as, or nothing when it must be refused.
        std::optional<Bytes> sameAs;
    };
    const Case cases[] = {
        {"libjpeg's own progression", encodedByLibjpeg(colour, progression), encodedByLibjpeg(colour, {})},
        {"libjpeg's own progression, arithmetic-coded", encodedByLibjpeg(colour, arithmetic),
         encodedByLibjpeg(colour, {})},
        {"a legal script of exactly 100 scans", encodedByLibjpeg(grey, {.scans = aLegalScript(kRefinedOfAHundred)}),
         encodedByLibjpeg(grey, {})},
        {"four colours' DC sent whole and then each colour's AC", encodedByLibjpeg(cmyk, cmykDc),
         encodedByLibjpeg(cmyk, {})},
        {"three colours in one scan that is not progressive and the fourth in another",
         encodedByLibjpeg(cmyk, cmykSequential), encodedByLibjpeg(cmyk, {})},
        {"a progressive JPEG with a scan sent a few more times, which libjpeg calls out of order",
         withAScanRepeated(fixture("progressive.jpg"), 1, 10),
         {}},
        {"an arithmetic-coded JPEG whose last refinement's header comes again up to 100 scans, with no data",
         withTheLastScanRepeatedUpTo(encodedByLibjpeg(colour, arithmetic), kScans, false),
         {}},
        {"a JPEG whose refinement of a whole band comes again up to 100 scans, each decoding cleanly",
         withTheLastScanRepeatedUpTo(everyAcCoefficientThree(kSide, refined), kScans, true),
         {}},
        {"an arithmetic-coded JPEG whose first scan of four colours' whole DC comes again up to 100 scans, with no "
         "data",
         withTheFirstScanRepeatedUpTo(encodedByLibjpeg(cmyk, cmykDc), kScans),
         {}},
        {"an arithmetic-coded JPEG that is not progressive whose scan of three colours comes again up to 100 scans",
         withTheFirstScanRepeatedUpTo(encodedByLibjpeg(cmyk, cmykSequential), kScans),
         {}},
        {"a legal script of more scans than any encoder writes",
         encodedByLibjpeg(grey, {.scans = aLegalScript(kRefinedOfMore)}),
         {}},
        {"a PNG with a few text chunks", withChunksBeforeTheImage(png, textChunks(2, 100)), png},
        {"a PNG with a hundred long compressed texts before its image",
         withChunksBeforeTheImage(png, textChunks(100, kLongChunk)), png},
        {"a PNG with a hundred more long colour profiles",
         withChunksBeforeTheImage(png, profileChunks(100, kLongChunk)), png},
    };
    for (const auto& [name, file, sameAs] : cases) {
        SCOPED_TRACE(name);
        FImage image;
        const double start = cpuSeconds();
        const int decoded = load(image, file);
        EXPECT_LT(cpuSeconds() - start, kMostSeconds);
        if (!sameAs) {
            EXPECT_EQ(decoded, 0);
            continue;
        }
        FImage expected;
        const int codecId = load(expected, *sameAs);
        ASSERT_NE(codecId, 0);
        EXPECT_EQ(decoded, codecId);
        EXPECT_EQ(vec3_t<int>(image.width, image.height, image.channels),
                  vec3_t<int>(expected.width, expected.height, expected.channels));
        EXPECT_EQ(itemsOf(image.pixels), itemsOf(expected.pixels));
        EXPECT_EQ(image.iccName, expected.iccName);
        EXPECT_EQ(itemsOf(image.iccData), itemsOf(expected.iccData));
    }
}

TEST(Codecs, AllocateNothingForAnAbsurdHeader) {
    constexpr int kHeaderChunk = 12;
    constexpr int kHeaderChunkSize = 17;
    Bytes png = fixture("rgb.png");
    png[18] = png[22] = 0x50;  // 20,496 pixels each way.
    const uLong checksum = crc32(0, &png[kHeaderChunk], kHeaderChunkSize);
    for (int i = 0; i < 4; ++i) png[kHeaderChunk + kHeaderChunkSize + i] = checksum >> (24 - 8 * i);

    Bytes jpeg = fixture("progressive.jpg");
    const auto frame = std::ranges::search(jpeg, Bytes{0xff, 0xc2}).begin();
    frame[5] = frame[7] = 0xf0;  // 61,456 pixels each way.

    for (const Bytes& file : {png, jpeg}) {
        FImage image;
        EXPECT_EQ(load(image, file), 0);
        EXPECT_EQ(image.pixels.capacity, 0);
    }
}

TEST(Codecs, ReadTheSizeFromTheHeaderAlone) {
    const FImage::PNG png;
    const FImage::JPEG jpeg;
    const FImage::WEBP webp;
    const FImage::Packer* codecs[] = {nullptr, &png, &jpeg, &webp};
    const auto sizeOf = [](const Bytes& file, const FImage::Packer& codec) {
        return FImage::readSize(file.data(), std::ssize(file), codec);
    };
    for (const Sample& sample : kSamples) {
        const Bytes file = fixture(sample.file);
        const FImage::Packer& codec = *codecs[sample.codecId];
        EXPECT_EQ(sizeOf(file, codec), (vec2_t<int>{16, 16})) << sample.file;
        EXPECT_FALSE(sizeOf(file, *codecs[sample.codecId % 3 + 1])) << sample.file;
        EXPECT_FALSE(sizeOf(Bytes(file.begin(), file.begin() + 20), codec)) << sample.file;
    }

    // Sizes that no decoder would take on are still told.
    Bytes tall = fixture("rgb.png");
    tall[22] = 0x50;
    EXPECT_EQ(sizeOf(tall, png), (vec2_t<int>{16, 0x5010}));
    tall[20] = tall[21] = tall[22] = tall[23] = 0;
    EXPECT_FALSE(sizeOf(tall, png));
    Bytes wide = fixture("progressive.jpg");
    std::ranges::search(wide, Bytes{0xff, 0xc2}).begin()[7] = 0xf0;
    EXPECT_EQ(sizeOf(wide, jpeg), (vec2_t<int>{0xf010, 16}));
}

TEST(Codecs, LosslessFormatsKeepEveryValue) {
    FImage loaded;
    for (const int channels : {1, 3, 4}) {
        const FImage image = imageOf(7, 5, channels, noise(35 * channels));
        ASSERT_EQ(load(loaded, saved(image, FImage::PNG())), 1);
        EXPECT_EQ(itemsOf(loaded.pixels), itemsOf(image.pixels));
    }
    ASSERT_EQ(load(loaded, saved(imageOf(1, 1, 2, {9, 77}), FImage::PNG())), 1);
    EXPECT_EQ(itemsOf(loaded.pixels), (Bytes{9, 9, 9, 77}));

    for (const int channels : {3, 4}) {
        const FImage image = imageOf(3, 2, channels, noise(6 * channels));
        ASSERT_EQ(load(loaded, saved(image, FImage::WEBP())), 3);
        EXPECT_EQ(itemsOf(loaded.pixels), itemsOf(image.pixels));
    }
}

TEST(Codecs, LossyFormatsFollowTheirQuality) {
    for (const int channels : {1, 3, 4}) {
        const FImage flat = imageOf(9, 9, channels, Bytes(81 * channels, 100));
        FImage loaded;
        ASSERT_EQ(load(loaded, saved(flat, FImage::JPEG(500))), 2);
        EXPECT_EQ(itemsOf(loaded.pixels), itemsOf(flat.pixels));
    }
    const FImage image = imageOf(200, 200, 3, noise(120000));
    const Bytes fine = saved(image, FImage::JPEG(95));
    FImage loaded;
    EXPECT_EQ(load(loaded, fine), 2);
    EXPECT_LT(saved(image, FImage::JPEG(20)).size(), fine.size());
    EXPECT_LT(saved(image, FImage::WEBP(false, 20)).size(), saved(image, FImage::WEBP(false, 95)).size());
}

TEST(Codecs, KeepTheColourProfile) {
    const Bytes profile = colourProfile();
    FImage image = imageOf(1, 1, 3, {1, 2, 3});
    image.iccName = "studio";
    image.iccData.add_array(profile.data(), std::ssize(profile));

    const std::pair<Bytes, std::string> cases[] = {{saved(image, FImage::PNG()), "studio"},
                                                   {saved(image, FImage::JPEG()), "-"},
                                                   {fixture("rgb.png"), ""},
                                                   {fixture("rgb.jpg"), ""}};
    for (const auto& [file, name] : cases) {
        FImage loaded = image;
        ASSERT_NE(load(loaded, file), 0);
        EXPECT_EQ(loaded.iccName, name);
        EXPECT_EQ(itemsOf(loaded.iccData), name.empty() ? Bytes() : profile);
    }
}

TEST(Codecs, AFailedSaveLeavesNoOutput) {
    const FImage twoChannels = imageOf(1, 1, 2, {1, 2});
    EXPECT_TRUE(saved(twoChannels, FImage::JPEG()).empty());
    EXPECT_TRUE(saved(twoChannels, FImage::WEBP()).empty());
    EXPECT_TRUE(saved(FImage(), FImage::PNG()).empty());
    EXPECT_FALSE(twoChannels.save("/dev/full", FImage::PNG()));

    FImage oversizedProfile = imageOf(1, 1, 3, {1, 2, 3});
    oversizedProfile.iccData.reserve(70000);
    oversizedProfile.iccData.fill(1);
    EXPECT_TRUE(saved(oversizedProfile, FImage::JPEG()).empty());
    EXPECT_TRUE(saved(oversizedProfile, FImage::PNG()).empty());
}

}  // namespace
