/*
 * Shares a picture and checks the file, the copy handed to the system and the journal. SharingApp
 * supplies the picture of three stripes and the folders. Besides the normal case, the tests cover
 * files already in place, a folder that cannot be created and a missing picture.
 */
#include "tests/App/share/SharingApp.h"
#include "tests/support/ChildProcess.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

FImage sharedAtScale(float scale) {
    const std::string copy = scratchFolder() + "/copy.png";
    // Each scale gets an app of its own in a child process. The file is copied to a place the
    // parent knows, since the image itself cannot cross over.
    runInChild([&] {
        SharingApp app(scale);
        app.sharePicture();
        const std::string path = app.videoFolder() + "Rubitint_7.png";
        const std::vector<Json::Value> calls = app.journal().calls("sharePicture");
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0][0].asString(), path);
        EXPECT_EQ(calls[0][1].asString(), "by Rubi Tint");
        EXPECT_THAT(app.journal().eventValues("share_picture_sharing", "mode"), ElementsAre("asfile"));
        writeFile(copy, readFile(path));
    });
    FImage image;
    EXPECT_EQ(image.load(copy), FImage::PNG::kCodecId);
    return image;
}

}  // namespace

TEST(SharePicture, IsUprightOpaqueAndMarkedBottomRightAlikeOnEveryScreen) {
    const FImage image = sharedAtScale(1);
    ASSERT_EQ(image.width, SharingApp::kWidth);
    ASSERT_EQ(image.height, SharingApp::kHeight);
    // White belongs at the top left; in an upside-down picture a stripe would be here.
    EXPECT_THAT(SharingApp::colorAt(image, 10, 10), IsColor(255, 255, 255, 0));

    int translucent = 0, changedElsewhere = 0, lettering = 0;
    for (int y = 50; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const engine::Color3B color = SharingApp::colorAt(image, x, y);
            const bool isInCorner =
                x >= image.width - SharingApp::kWatermarkSize.x && y >= image.height - SharingApp::kWatermarkSize.y;
            translucent += image.channels == 4 && image.pixelAt(x, y)[3] != 255;
            // The integer division picks the stripe: 0 in the upper third, 1 in the middle and 2
            // in the lower one.
            changedElsewhere += !isInCorner && color != SharingApp::kStripes[y * 3 / image.height];
            // Bright pixels in the corner are the letters. Their number shows that the watermark
            // is there at all, which the other two counts would not notice.
            lettering += isInCorner && color.r > 200 && color.g > 200;
        }
    }
    EXPECT_EQ(translucent, 0);
    EXPECT_EQ(changedElsewhere, 0);
    EXPECT_GT(lettering, 1000);

    // The GPU rounds a handful of the lettering's edge pixels differently.
    constexpr int kRounding = 3;
    // The file must not depend on the screen: at scale 3 it has the same size and, but for
    // rounding, the same pixels.
    const FImage onFineScreen = sharedAtScale(3);
    EXPECT_TRUE(std::ranges::equal(image.pixels, onFineScreen.pixels,
                                   [](int a, int b) { return std::abs(a - b) <= kRounding; }));
}

TEST(SharePicture, ReplacesItsOwnFileButNeverADifferentCopy) {
    SharingApp app;
    writeFile(app.videoFolder() + "Rubitint_7.png", "an earlier colouring");
    writeFile(app.sharedFolder() + "Rubitint_7.png", "an earlier colouring");
    app.sharePicture();
    // The second share finds its own bytes under the name with (2) and uses that copy again, so no
    // third file appears.
    app.sharePicture();

    EXPECT_THAT(SharingApp::filesIn(app.videoFolder()), ElementsAre("Rubitint_7.png"));
    EXPECT_THAT(SharingApp::filesIn(app.sharedFolder()), UnorderedElementsAre("Rubitint_7.png", "Rubitint_7 (2).png"));
    EXPECT_EQ(readFile(app.sharedFolder() + "Rubitint_7.png"), "an earlier colouring");
    EXPECT_EQ(FImage().load(app.sharedFolder() + "Rubitint_7 (2).png"), FImage::PNG::kCodecId);
}

TEST(SharePicture, SharesTheBytesWhenTheFileCannotBeWritten) {
    SharingApp app;
    // A plain file where the folder should be makes it impossible to create the folder.
    writeFile(app.documentsFolder() + "video", "in the folder's way");
    app.sharePicture();

    EXPECT_THAT(app.journal().eventValues("share_picture_sharing", "mode"), ElementsAre("asdata"));
    // With no file to take a name from, the copy is called Rubitint.png, without the picture's
    // number.
    EXPECT_EQ(FImage().load(app.sharedFolder() + "Rubitint.png"), FImage::PNG::kCodecId);
}

TEST(SharePicture, AsksThePlayerToWaitForAPictureThatIsNotThere) {
    SharingApp app;
    app.picture.clear();
    // Drops the events of the app's start, so that the list below holds those of this share alone.
    app.journal().clear();
    app.sharePicture();
    app.stepFor(0.5f);

    ASSERT_TRUE(app.hasPopup());
    EXPECT_EQ(app.popupText("label-message"), "Please wait until the picture is uploaded.");
    EXPECT_THAT(app.journal().eventNames(), ElementsAre("share_picture_started"));
    EXPECT_THAT(app.journal().calls("sharePicture"), IsEmpty());
}
