/*
 * Checks the size of the exported video and the conversion of a picture to NV12.
 */
#include <gmock/gmock.h>

#include "App/share/PendingFrame.h"
#include "App/share/VideoFramesCompletedAnimation.h"

using testing::Each;
using testing::ElementsAre;

TEST(VideoSize, HasALongerSideOf512AndEvenSidesOfAtLeast2) {
    // For 100 x 35 the shorter side is 35 * 512 / 100 = 179.2, which becomes the even 180.
    const std::pair<vec2_t<int>, vec2_t<int>> cases[] = {
        {{2048, 2048}, {512, 512}}, {{1000, 700}, {512, 358}}, {{700, 1001}, {358, 512}}, {{100, 35}, {512, 180}},
        {{3, 1000}, {2, 512}},      {{1, 2000}, {2, 512}},     {{2000, 1}, {512, 2}},
    };
    for (const auto& [picture, video] : cases) {
        EXPECT_EQ(VideoFramesCompletedAnimation::videoSizeFor(picture), video) << picture.x << " x " << picture.y;
    }
}

TEST(PendingFrame, BecomesNV12WithTheChromaOfEachBlocksFirstPixelOrNothingAtAll) {
    constexpr uint32_t kWhite = 0xffffffff, kBlack = 0xff000000, kRed = 0xff0000ff, kBlue = 0xffff0000;
    const uint32_t pixels[] = {kWhite, kRed, kRed, kBlue, kBlue, kBlue, kBlue, kWhite, kBlack};
    const PendingFrame frame{reinterpret_cast<const uint8_t*>(pixels), 3, 3};

    // Nine brightness bytes and a colour pair for each of the 2 x 2 blocks, cut off at the odd
    // edges: 9 + 8 = 17. One byte less must leave the buffer untouched.
    std::vector<uint8_t> out(17, 0xee);
    EXPECT_EQ(frame.writeNV12(std::span(out).first(16)), 0);
    EXPECT_EQ((PendingFrame{nullptr, 3, 3}.writeNV12(out)), 0);
    EXPECT_THAT(out, Each(0xee));

    EXPECT_EQ(frame.writeNV12(out), 17);
    EXPECT_THAT(out, ElementsAre(235, 82, 82, 41, 41, 41, 41, 235, 16, 128, 128, 90, 240, 240, 110, 128, 128));
}
