/*
 * Opens the share options on two screens, right after painting and in the picture viewer, and has
 * both share the same picture. shareBoth() does the work: it compares the shared file with the
 * expected pixels, then starts a video and cancels it. As it clears the journal first, the second
 * round does not count the calls of the first.
 */
#include "App/library/PictureViewer.h"
#include "App/services/HContentImage.h"
#include "App/services/PictureFiles.h"
#include "tests/App/share/SharingApp.h"
#include "tests/support/GamePlayer.h"

namespace {

constexpr int kTutorialPid = 3;
constexpr int kTutorialSpid = 2401;
constexpr float kLongFrame = 0.1f;

/// Uses the share options under `screen`: the picture to the end, the video until its first frames are made.
void shareBoth(Harness& app, engine::Node& screen, FWindowsManager& windows, const FImage& picture) {
    engine::Node& options = partOf(screen, "ShareOptions");
    app.journal().clear();
    app.tap(partOf(options, "btnCompletedShare"));
    app.tap(partOf(options, "btnCompletedSharePicture"));
    const std::vector<Json::Value> calls = app.journal().calls("sharePicture");
    ASSERT_EQ(calls.size(), 1);
    FImage shared;
    ASSERT_TRUE(shared.load(calls[0][0].asString()));
    ASSERT_TRUE(shared.width == picture.width && shared.height == picture.height);
    int changed = 0;
    // The rows at the height of the watermark are left out over their full width.
    for (int y = 0; y < picture.height - SharingApp::kWatermarkSize.y; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            changed += SharingApp::colorAt(shared, x, y) != SharingApp::colorAt(picture, x, y);
        }
    }
    EXPECT_EQ(changed, 0);

    // The popup is added behind the windows already open, so the count before the tap is its
    // index.
    const long long popupIndex = windows.windows().count;
    app.tap(partOf(options, "btnCompletedShareVideo"));
    app.step(4, kLongFrame);
    ASSERT_EQ(windows.windows().count, popupIndex + 1);
    app.tap(partOf(*windows.windows()[popupIndex]->node, "btnClose"));
    // Cancelling takes a few frames, until the popup is gone and the count is back to its old
    // value.
    app.step(5, kLongFrame);
    EXPECT_EQ(windows.windows().count, popupIndex);
    EXPECT_THAT(app.journal().eventValues("share_video", "state"), testing::ElementsAre("canceling", "closing"));
}

}  // namespace

TEST(ShareOptions, ShareThePictureItselfFromThePaintingScreenAndTheViewer) {
    Harness app;
    GamePlayer player(app);
    HContentImage container;
    ASSERT_EQ(container.loadFile(PictureFiles::game(kTutorialPid), HContentImage::AllSections),
              HContentImage::FileResult::Loaded);
    player.finishPicture();
    // The share buttons are used after the replay of the finished picture.
    player.waitForReplay();
    shareBoth(app, player.game().root(), *player.game().pWindowsManager, container.mainImage);

    player.leave();
    FWindowsManager& windows = *waitForScreen(app)->pWindowsManager;
    ASSERT_TRUE(PictureViewer::open(windows, kTutorialPid, kTutorialSpid, container.mainImage));
    app.step(5, kLongFrame);
    // The viewer was opened last, so it is the last window.
    shareBoth(app, *windows.windows()[windows.windows().count - 1]->node, windows, container.mainImage);
}
