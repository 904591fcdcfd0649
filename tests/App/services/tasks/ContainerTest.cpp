/*
 * Fixes the byte layout of a content container and the rules by which HContentImage accepts or
 * refuses one. The tests build containers in memory, sometimes overwrite header bytes, and pass
 * them through the load helper, whose mask names the sections to decode. Several tests load into
 * one HContentImage repeatedly, so they also show that a new load leaves nothing of the previous
 * one behind. The size tests rely on the plane being a whole-number reduction of the picture.
 */
#include <gmock/gmock.h>

#include "App/services/HContentImage.h"
#include "tests/support/Containers.h"

namespace {

using testing::ElementsAre;
// The narrow mask leaves out the metadata and the main picture, which shows which checks still
// apply when those sections are not decoded.
constexpr unsigned kPlaneOnly = HContentImage::Values | HContentImage::SecondImage;

// The bytes come by value, so a caller can load the same container again under another mask,
// whatever the load does to its argument.
bool load(HContentImage& content, FHeap<uint8_t> bytes, unsigned mask = HContentImage::AllSections,
          int longestSide = HContentImage::kLargestPictureSide) {
    return content.load(bytes, mask, longestSide);
}

TEST(Container, ThePublishedFormatStaysAsItIs) {
    // Multi-byte fields are little-endian: bytes 4 and 5, 1 and 2, give 0x0201. The 9s at offsets
    // 0 to 3 and 8 to 9 must not turn up in any decoded field. The order in the file also differs
    // from the order in the struct: the last two bytes, 14 and 15, become the fourth member,
    // 0x0f0e.
    const std::array<uint8_t, 21> bytes = {9, 9, 9, 9, 1, 2, 3, 4, 9, 9, 5, 6, 7, 8, 10, 11, 12, 13, 0xf2, 14, 15};
    const auto header = ContainerFormat::Header::decode(bytes);
    EXPECT_EQ(header,
              (ContainerFormat::Header{0x0201, 0x0403, 0x08070605, 0x0f0e, 0x0d0c0b0a, ContainerFormat::Codec::Jpeg}));
    EXPECT_THAT((std::array{header.metadataSeed(), header.mainImageSeed(), header.secondImageSeed()}),
                ElementsAre(0x1f38, 0x6c52, 0xb5ea));

    // The buffer starts as zeros, so what decodeData leaves in it is the bare keystream. A change
    // in the generator would make containers already written unreadable.
    std::array<uint8_t, 5> keystream = {};
    HContentImage::decodeData(keystream.data(), keystream.size(), 1);
    EXPECT_THAT(keystream, ElementsAre(0xa0, 0xcd, 0x8b, 0x81, 0x32));
}

TEST(Container, DecodesTheSectionsAskedFor) {
    HContentImage content;
    for (const FHeap<uint8_t>& bytes : {sampleContainer(FImage::PNG()), sampleContainer(FImage::JPEG())}) {
        ASSERT_TRUE(load(content, bytes));
        EXPECT_EQ(content.metadata["title"].asString(), "fox");
        EXPECT_EQ(content.mainImage.width, 6);
        // One level of tolerance is needed because the loop also runs on a JPEG, which does not
        // keep pixel values exactly.
        EXPECT_NEAR(*content.mainImage.pixelAt(5, 3), 200, 1);

        ASSERT_TRUE(load(content, bytes, kPlaneOnly));
        // The same object held both sections after the load above, so this fails if a load does
        // not clear the sections that it skips.
        EXPECT_TRUE(content.metadata.isNull() && content.mainImage.isEmpty());
        EXPECT_THAT(std::vector(content.values.begin(), content.values.end()), ElementsAre(0x030201, 0x060504));
        EXPECT_EQ(content.secondImage.pixels.count, 3 * 2);
    }

    // Neither one that is not JSON, nor one whose parse would take hundreds of times its megabytes.
    std::string longList = "[";
    // Adds 524,288 elements of two characters each, which makes about one megabyte of valid JSON.
    // It has to be turned down for its cost, not its syntax.
    for (int i = 0; i < 1 << 19; ++i) longList += "0,";
    longList += "0]";
    for (const std::string& text : {std::string("{ not JSON"), longList}) {
        // Unusable metadata does not fail the load: it stays null and the images are still
        // decoded.
        ASSERT_TRUE(load(content, sampleContainer(FImage::PNG(), text)));
        EXPECT_TRUE(content.metadata.isNull());
        EXPECT_EQ(content.secondImage.pixels.count, 3 * 2);
    }
}

TEST(Container, RefusesDamageInWhatItDecodesAndAnyCut) {
    HContentImage content;
    const FHeap<uint8_t> whole = sampleContainer();
    // Shortens the container one byte at a time, down to zero bytes. The mask is 0, so a cut must
    // be noticed from the lengths alone, with no section decoded.
    for (FHeap<uint8_t> cut = whole; !cut.isEmpty();) {
        cut.pop();
        EXPECT_FALSE(load(content, cut, 0)) << cut.count;
    }

    // The seed, the codec and the start of the metadata.
    for (const int offset : {4, 18, 21}) {
        FHeap<uint8_t> damaged = whole;
        damaged[offset] ^= 2;
        EXPECT_FALSE(load(content, damaged)) << offset;
        // The values depend on none of the three damaged bytes, so asking for them alone still
        // succeeds.
        EXPECT_TRUE(load(content, damaged, HContentImage::Values)) << offset;
    }

    FHeap<uint8_t> huge = whole;
    // The largest 32-bit length would wrap round if it were added to other lengths in 32 bits. It
    // must be refused even though the mask does not ask for the main picture.
    ContainerFormat::kMainImageLength.write(huge.span(), 0xffffffff);
    EXPECT_FALSE(load(content, huge, kPlaneOnly));

    FHeap<uint8_t> bare;
    // A header of 21 bytes with nothing after it is a whole container whose sections are all
    // empty. That is enough for the values and the plane, but not for a load of all sections.
    bare.add_array(ContainerFormat::Header{.mainImageCodec = ContainerFormat::Codec::Png}.encode().data(), 21);
    EXPECT_TRUE(load(content, bare, kPlaneOnly));
    EXPECT_FALSE(load(content, bare));
}

TEST(Container, JudgesItsImagesSizesBeforeDecodingThem) {
    struct Case {
        vec2_t<int> picture;
        vec2_t<int> plane;
        bool isSound;
    };
    // A plane is sound when one whole divisor gives both of its sides. For 7 x 5 over 3, 2.33 and
    // 1.67 round to 2 x 2; for 5 x 7 over 2, 2.5 and 3.5 round up to 3 x 4. By contrast 4 x 4
    // would need 1.5 across and 1 down. The last case is an exact half, so the picture's length of
    // 2050 is what refuses it.
    const Case cases[] = {
        {{6, 4}, {6, 4}, true},
        {{2048, 1536}, {512, 384}, true},
        // A third and a half, to the nearest pixel.
        {{7, 5}, {2, 2}, true},
        {{5, 7}, {3, 4}, true},
        {{6, 4}, {12, 8}, false},
        {{6, 4}, {4, 4}, false},
        {{6, 4}, {2, 3}, false},
        {{6, 4}, {65536, 8}, false},
        {{2050, 2}, {1025, 1}, false},
    };
    const uint8_t palette[] = {1, 2, 3};
    HContentImage content;
    for (const auto& [picture, plane, isSound] : cases) {
        const FHeap<uint8_t> bytes = makeContainer(filledImage(picture.x, picture.y, 3, 0), palette,
                                                   filledImage(plane.x, plane.y, 1, 0), FImage::JPEG());
        // The palette and the plane alone are all that the library reads, and a picture too large fails them too.
        for (const unsigned mask : {unsigned{HContentImage::AllSections}, unsigned{kPlaneOnly}}) {
            EXPECT_EQ(load(content, bytes, mask), isSound) << picture.x << " x " << picture.y << ", " << mask;
            // Sound cases come first and share this object, so a refusal must also drop the images
            // of the load before it.
            EXPECT_TRUE(isSound || (content.mainImage.isEmpty() && content.secondImage.isEmpty()));
        }
    }

    // A picture as long as the game asked for, and one that is longer.
    FHeap<uint8_t> bytes = makeContainer(filledImage(1024, 4, 3, 0), palette, filledImage(256, 1, 1, 0));
    EXPECT_TRUE(load(content, bytes, HContentImage::AllSections, 1024));
    // The limit is inclusive: a side of 1024 passes under 1024 and fails under 1023.
    EXPECT_FALSE(load(content, bytes, HContentImage::AllSections, 1023));

    // A plane whose picture gives no size is held to the longest side alone.
    FHeap<uint8_t> codecLost = makeContainer(filledImage(8, 8, 3, 0), palette, filledImage(2049, 1, 1, 0));
    ContainerFormat::kMainImageCodec.write(codecLost.span(), 0);
    EXPECT_FALSE(load(content, codecLost, kPlaneOnly));
    // A plane of 2048 x 1 does not fit an 8 x 8 picture, so its success shows that the proportions
    // are not compared once the codec is lost. Together with the refusal of 2049 it puts the
    // default limit at 2048.
    codecLost = makeContainer(filledImage(8, 8, 3, 0), palette, filledImage(2048, 1, 1, 0));
    ContainerFormat::kMainImageCodec.write(codecLost.span(), 0);
    EXPECT_TRUE(load(content, codecLost, kPlaneOnly));
}

}  // namespace
