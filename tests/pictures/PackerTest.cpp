/*
 * Judges packed pictures by what the game needs of them: a palette of 2 to 24 colours, a plane of
 * palette indices that matches the picture, and areas large enough to rub. The pictures of the
 * game are read from the build folder as they are. The other tests draw their input, run the
 * packer on it as a separate process, wait for it and then read the container from the scratch
 * folder.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "App/services/HContentImage.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/core/FImageResizer.h"
#include "tests/support/Process.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::string kContent = RUBITINT_BUILD_DIR "/share/content";

// The id is fixed, so each run writes the same c7 files and replaces those of the run before. The
// caller has to wait for the process before reading them.
Process pack(const std::string& file) {
    return Process(
        {RUBITINT_BUILD_DIR "/bin/rubitint-pack", "picture", file, "--id", "7", "--out", scratchFolder() + "/out"});
}

/// Checks that the container can be played to its end, and answers how far its palette and plane are from its
/// picture: the mean error of a channel.
double expectPlayable(const std::string& path, int pictureSide, int mapSide) {
    // Adds the path to each failure below, since the helper is called for many files.
    SCOPED_TRACE(path);
    HContentImage content;
    EXPECT_EQ(content.loadFile(path, HContentImage::AllSections), HContentImage::FileResult::Loaded);
    const FImage& plane = content.secondImage;
    EXPECT_EQ(std::max(content.mainImage.width, content.mainImage.height), pictureSide);
    EXPECT_EQ(std::max(plane.width, plane.height), mapSide);
    EXPECT_EQ(plane.channels, 1);
    EXPECT_THAT(content.values.count, testing::AllOf(testing::Ge(2), testing::Le(24)));

    FImage picture;
    // Brings the picture down to the size of the plane, so that the two can be walked side by
    // side, three bytes of picture for each index.
    EXPECT_TRUE(FImageResizer<>::resize(content.mainImage, plane.width, plane.height, picture));
    std::vector<int> counts(content.values.count);
    const unsigned char* rgb = picture.pixels.items;
    double error = 0;
    for (const unsigned char index : plane.pixels.span()) {
        // at() throws on an index beyond the palette, where [] would write out of bounds.
        ++counts.at(index);
        // A palette colour holds red in its lowest byte, then green and blue: 0x0000ff is pure
        // red, and c = 1 shifts by 8 to reach the green.
        for (int c = 0; c < 3; ++c) error += std::abs(*rgb++ - static_cast<int>(content.values[index] >> 8 * c & 0xff));
    }
    // Each palette colour must be used by at least 5 pixels of the plane, so none is left that a
    // player could hardly find.
    EXPECT_THAT(counts, testing::Each(testing::Ge(5)));
    return error / static_cast<double>(picture.pixels.count);
}

// Counts connected areas by flood fill. The plane is taken by value because its pixels are
// overwritten as they are visited.
int countAreas(FImage plane) {
    // Free to serve as a mark, as a palette of at most 24 colours never reaches it.
    constexpr unsigned char kSeen = 255;
    int areas = 0;
    for (int start = 0; start < plane.pixels.count; ++start) {
        const unsigned char index = plane.pixels[start];
        if (index == kSeen) continue;
        // The scan meets an area first at a pixel not yet marked; the fill then marks all of it,
        // so it is counted once.
        ++areas;
        // An explicit stack, since recursion over an area of many thousand pixels could exhaust
        // the call stack.
        for (std::vector<vec2_t<int>> open{{start % plane.width, start / plane.width}}; !open.empty();) {
            const auto [x, y] = open.back();
            open.pop_back();
            if (x < 0 || y < 0 || x >= plane.width || y >= plane.height || *plane.pixelAt(x, y) != index) continue;
            *plane.pixelAt(x, y) = kSeen;
            // Pushes the 3 x 3 block around the pixel, so areas that touch only at a corner are
            // one. For i = 4 that is the pixel itself, which is already marked and gets dropped.
            for (int i = 0; i < 9; ++i) open.push_back({x + i % 3 - 1, y + i / 3 - 1});
        }
    }
    return areas;
}

HContentImage packed() {
    HContentImage content;
    content.loadFile(scratchFolder() + "/out/imgs/c7g1024", HContentImage::AllSections);
    return content;
}

TEST(Packer, EveryPictureOfTheGameIsTrueToItsPaletteAndPlane) {
    Json::Value catalogue;
    ASSERT_TRUE(FJson::parse(readFile(kContent + "/main_android_2.0.0.json"), catalogue));
    const Json::Value& pictures = catalogue["library"]["categories"][0]["pics"];
    ASSERT_FALSE(pictures.empty());
    for (const Json::Value& picture : pictures) {
        const std::string name = "/c" + picture["id"].asString();
        // The mean error allowed is 8 of 255 per channel, for the large container and for the
        // small one.
        EXPECT_LT(expectPlayable(kContent + "/imgs" + name + "g2048", 2048, 512), 8) << name;
        EXPECT_LT(expectPlayable(kContent + "/imgs-l256" + name + "g1024", 1024, 256), 8) << name;
        EXPECT_EQ(HContentImage().loadFile(kContent + "/imgs" + name + 'i', HContentImage::AllSections),
                  HContentImage::FileResult::Loaded);
    }
}

TEST(Packer, EdgesLeaveNoSliversOfTheColourBetweenThem) {
    // The blend of black and white is the grey of the stripe.
    const std::string file = scratchFolder() + "/disc.svg";
    writeFile(file, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
        <circle cx="60" cy="25" r="19.3"/><rect width="10" height="50" fill="#808080"/></svg>)");
    // The packer must have ended before its output is read.
    ASSERT_EQ(pack(file).wait(), 0);
    const HContentImage content = packed();
    EXPECT_THAT(content.values.span(), testing::UnorderedElementsAre(0x808080, 0xffffff, 0));
    // The view box is twice as wide as high, so a plane 512 wide is 256 high.
    EXPECT_EQ(content.secondImage.height, 256);
    // Page, disc and stripe. The smoothed rim of the black disc on white passes through the grey
    // of the stripe, and any piece of it left in that colour would count as a further area.
    EXPECT_EQ(countAreas(content.secondImage), 3);
}

TEST(Packer, FlatArtworkKeepsItsFewColoursInAnImageFileOfAnySize) {
    // A disc on a page with a stripe, whose colour is about the blend of the other two.
    constexpr unsigned char kPage[] = {250, 240, 201}, kDisc[] = {30, 61, 99}, kStripe[] = {140, 150, 150};
    FImage drawing;
    drawing.alloc(2400, 1600, 3);
    for (int y = 0; y < drawing.height; ++y) {
        for (int x = 0; x < drawing.width; ++x) {
            // The disc spans 790 to 2010 across and 190 to 1410 down, clear of the stripe and the
            // borders, so the page around it stays in one piece.
            const bool isInDisc = std::hypot(x - 1400, y - 800) < 610;
            std::copy_n(x < 301 ? kStripe : isInDisc ? kDisc : kPage, 3, drawing.pixelAt(x, y));
        }
    }

    // The drawing is 3 to 2, so the height is two thirds of the width. Scaling blurs the edges and
    // JPEG adds noise, yet exactly three colours and three areas must come out.
    for (const auto& [name, width] : {std::pair{"/small.png", 300}, {"/middle.png", 690}, {"/middle.jpg", 900}}) {
        SCOPED_TRACE(name);
        const std::string file = scratchFolder() + name;
        FImage image;
        ASSERT_TRUE(FImageResizer<>::resize(drawing, width, width * 2 / 3, image));
        ASSERT_TRUE(file.ends_with("png") ? image.save(file, FImage::PNG()) : image.save(file, FImage::JPEG(90)));
        ASSERT_EQ(pack(file).wait(), 0);
        EXPECT_LT(expectPlayable(scratchFolder() + "/out/imgs/c7g2048", 2048, 512), 2);
        EXPECT_EQ(packed().values.count, 3);
        EXPECT_EQ(countAreas(packed().secondImage), 3);
    }
}

TEST(Packer, AGrainyPhotoBecomesAreasThatCanBeRubbed) {
    FImage photo;
    photo.alloc(600, 400, 3);
    // Seeded by default, so the grain is the same in every run.
    std::minstd_rand grain;
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // The waves keep the light between 20 and 200 and the grain adds at most 39, so
                // the cast never overflows. Each channel has a wavelength of its own, which makes
                // the hues drift across the photo.
                const double light = 110 + 90 * std::sin(x / (70.0 + 40 * c) + c) * std::cos(y / 60.0 - c);
                photo.pixelAt(x, y)[c] = static_cast<unsigned char>(light + grain() % 40);
            }
        }
    }
    ASSERT_TRUE(photo.save(scratchFolder() + "/photo.jpg", FImage::JPEG(95)));
    ASSERT_EQ(pack(scratchFolder() + "/photo.jpg").wait(), 0);
    // Far looser than for flat artwork, because a few colours have to stand for smooth shades and
    // grain.
    EXPECT_LT(expectPlayable(scratchFolder() + "/out/imgs/c7g2048", 2048, 512), 20);
    // Grain carried over into the plane would break it up into far more areas than this.
    EXPECT_LT(countAreas(packed().secondImage), 400);
}

TEST(Packer, AFileItCannotUseIsNamedAndLeavesNothing) {
    // A PNG that stops after its signature, an SVG that is not well formed, and a valid one that
    // draws nothing.
    for (const auto& [name, content] :
         {std::pair{"cut.png", "\x89PNG\r\n\x1a\n"},
          {"broken.svg", "<svg"},
          {"blank.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"/>)"}}) {
        writeFile(scratchFolder() + '/' + name, content);
        Process packer = pack(scratchFolder() + '/' + name);
        EXPECT_EQ(packer.wait(), 1);
        EXPECT_THAT(packer.errors(), testing::HasSubstr(name + std::string(": error: ")));
        // Not even the output folder may be there. The three runs share it, so a leftover from one
        // would show in the next as well.
        EXPECT_FALSE(std::filesystem::exists(scratchFolder() + "/out"));
    }
}

}  // namespace
