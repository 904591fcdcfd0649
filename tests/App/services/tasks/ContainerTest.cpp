#include <gmock/gmock.h>

#include "App/services/HContentImage.h"
#include "tests/support/Containers.h"

namespace {

using testing::ElementsAre;
constexpr unsigned kPlaneOnly = HContentImage::Values | HContentImage::SecondImage;

bool load(HContentImage& content, FHeap<uint8_t> bytes, unsigned mask = HContentImage::AllSections) {
    return content.load(bytes, mask);
}

TEST(Container, ThePublishedFormatStaysAsItIs) {
    const std::array<uint8_t, 21> bytes = {9, 9, 9, 9, 1, 2, 3, 4, 9, 9, 5, 6, 7, 8, 10, 11, 12, 13, 0xf2, 14, 15};
    const auto header = ContainerFormat::Header::decode(bytes);
    EXPECT_EQ(header,
              (ContainerFormat::Header{0x0201, 0x0403, 0x08070605, 0x0f0e, 0x0d0c0b0a, ContainerFormat::Codec::Jpeg}));
    EXPECT_THAT((std::array{header.metadataSeed(), header.mainImageSeed(), header.secondImageSeed()}),
                ElementsAre(0x1f38, 0x6c52, 0xb5ea));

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
        EXPECT_NEAR(*content.mainImage.pixelAt(5, 3), 200, 1);

        ASSERT_TRUE(load(content, bytes, kPlaneOnly));
        EXPECT_TRUE(content.metadata.isNull() && content.mainImage.isEmpty());
        EXPECT_THAT(std::vector(content.values.begin(), content.values.end()), ElementsAre(0x030201, 0x060504));
        EXPECT_EQ(content.secondImage.pixels.count, 3 * 2);
    }

    ASSERT_TRUE(load(content, sampleContainer(FImage::PNG(), "{ not JSON")));
    EXPECT_TRUE(content.metadata.isNull());
}

TEST(Container, RefusesDamageInWhatItDecodesAndAnyCut) {
    HContentImage content;
    const FHeap<uint8_t> whole = sampleContainer();
    for (FHeap<uint8_t> cut = whole; !cut.isEmpty();) {
        cut.pop();
        EXPECT_FALSE(load(content, cut, 0)) << cut.count;
    }

    // The seed, the codec and the start of the metadata.
    for (const int offset : {4, 18, 21}) {
        FHeap<uint8_t> damaged = whole;
        damaged[offset] ^= 2;
        EXPECT_FALSE(load(content, damaged)) << offset;
        EXPECT_TRUE(load(content, damaged, HContentImage::Values)) << offset;
    }

    FHeap<uint8_t> huge = whole;
    ContainerFormat::kMainImageLength.write(huge.span(), 0xffffffff);
    EXPECT_FALSE(load(content, huge, kPlaneOnly));

    FHeap<uint8_t> bare;
    bare.add_array(ContainerFormat::Header{.mainImageCodec = ContainerFormat::Codec::Png}.encode().data(), 21);
    EXPECT_TRUE(load(content, bare, kPlaneOnly));
    EXPECT_FALSE(load(content, bare));
}

}  // namespace
