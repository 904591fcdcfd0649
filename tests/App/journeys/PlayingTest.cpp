// The road of a picture: from its card through the popup and the painting screen, and back.

#include "App/game/GameScene.h"
#include "App/library/LibraryScene.h"
#include "App/library/PictureViewer.h"
#include "App/services/AppSettings.h"
#include "App/services/LibraryIconData.h"
#include "App/services/PictureFiles.h"
#include "App/services/SettingKeys.h"
#include "mod/core/FFileUtils.h"
#include "tests/App/journeys/Journey.h"

namespace {

// Compared with the full list of texts in the prompt, so it must match exactly.
constexpr char kRatePrompt[] = "Please rate our app if you enjoy it";
/// Seconds for 300 frames to be drawn and encoded on a busy machine.
constexpr double kVideoTimeout = 180;

// Shortcuts that begin in the library, with no popup open. complete() ends there again;
// viewFromOwnTab() ends in the viewer.
class Playing : public Journey {
protected:
    void complete(int64_t spid) {
        play(spid);
        paintEverything();
        backToLibrary();
    }

    // The picture must be completed, for the popup is expected to offer "btnView".
    void viewFromOwnTab(int64_t spid) {
        press("btnOwn");
        openPicture(spid);
        press("btnView");
        ASSERT_TRUE(isOnTop<PictureViewer>());
    }

    // Fetched on every use, since closing and reopening the viewer may replace the node.
    engine::Node& viewedPicture() { return *part("zoomCtrl").children()[0]; }
};

TEST_F(Playing, APictureIsDownloadedLeftContinuedAndRestarted) {
    openLibrary();
    pressText("All Library");
    // Needs at least 16 listed pictures; at() throws otherwise.
    const int64_t spid = listedPictures().at(15);
    scrollToCard(spid);
    EXPECT_EQ(colouredShareOfCard(spid), 0);

    play(spid);
    EXPECT_EQ(game().spid(), spid);
    EXPECT_THAT(select("pid FROM pictures"), ElementsAre(game().pid()));
    paintOneColour();
    paintOneColour();
    const int64_t painted = paintedPixels();
    // With nothing painted, the later comparison after "Continue" would hold even if the strokes
    // were lost.
    ASSERT_GT(painted, 0);

    backToLibrary();
    EXPECT_EQ(card(spid).source, "library");
    // The grid may still be scrolling to the card, and isCardInView() is false as long as it
    // moves.
    waitUntil([&] { return isCardInView(spid); }, "the card to come into view");
    EXPECT_GT(card(spid).progress, 0);
    EXPECT_GT(colouredShareOfCard(spid), 0);

    openPicture(spid);
    // The list must match as a whole, so "Play" may not be offered beside the two choices.
    EXPECT_THAT(shownTexts(), ElementsAre("Continue", "Restart"));
    EXPECT_GT(colouredShareOf(part("icon-masked")), 0);
    press("btnClose");
    play(spid, "btnContinue");
    EXPECT_EQ(paintedPixels(), painted);

    backToLibrary();
    waitUntil([&] { return isCardInView(spid); }, "the card to come into view");
    play(spid, "btnRestart");
    EXPECT_EQ(paintedPixels(), 0);
    backToLibrary();
    scrollToCard(spid);
    EXPECT_EQ(colouredShareOfCard(spid), 0);
    openPicture(spid);
    // A restart that was left without a stroke counts as untouched again: the card is grey and the
    // popup offers no "Continue".
    EXPECT_THAT(shownTexts(), ElementsAre("Play"));

    // The popup has opened five times by now, but the game file was requested once.
    EXPECT_EQ(server.requests("/c" + std::to_string(spid) + 'g'), 1);
    EXPECT_THAT(journal.eventValues("tap", "source"),
                testing::IsSupersetOf({"pregame.play", "pregame.continue", "pregame.restart"}));
}

TEST_F(Playing, LeavingLandsOnTheCardInEveryGrid) {
    openLibrary();
    const std::pair<const char*, const char*> grids[] = {
        {"For You", "global_recommendation"}, {"Sandbox", "sandbox"}, {"Daily", "daily"}, {"Owned", "own"}};
    for (const auto& [title, source] : grids) {
        SCOPED_TRACE(title);
        // The player's own tab is reached by a button and not by a text. It comes last, when the
        // earlier rounds have given it pictures.
        title == std::string("Owned") ? press("btnOwn") : pressText(title);
        // Takes the tenth picture, or the last of a shorter list: of 3 pictures, index 2. For an
        // empty list the unsigned size wraps round, the minimum is 9 and at() throws.
        const int64_t spid = listedPictures().at(std::min<size_t>(9, listedPictures().size() - 1));
        play(spid);
        backToLibrary();
        EXPECT_EQ(card(spid).source, source);
        waitUntil([&] { return isCardInView(spid); }, "the card to come into view");
    }
}

TEST_F(Playing, ACompletedPictureIsViewedReplayedAndShared) {
    openLibrary();
    complete(kFox);
    EXPECT_EQ(server.requests(Url::escape("picture_completed")), 1);
    // The grid from which the fox was opened drops it on completion, so the test goes on in the
    // player's own tab.
    EXPECT_THAT(listedPictures(), Not(Contains(kFox)));

    press("btnOwn");
    EXPECT_TRUE(partOf(*card(kFox).iconNode, "sp-completed").isVisible());
    EXPECT_GT(colouredShareOfCard(kFox), 0.5);
    openPicture(kFox);
    EXPECT_THAT(shownTexts(), ElementsAre("View and share", "Restart"));
    press("btnView");
    // The reference for the end of the replay, taken before anything moves.
    const Screenshot whole = app.screenshot();
    const double wholeShare = colouredShareOf(viewedPicture());
    EXPECT_GT(wholeShare, 0.5);

    press("btnCompletedAnimate");
    // A replay begins with a nearly unpainted picture, so the coloured share falls at once.
    EXPECT_LT(colouredShareOf(viewedPicture()), wholeShare / 2);
    // The second press ends the replay, and half a second later the screen must equal the first
    // one pixel for pixel.
    press("btnCompletedAnimate");
    app.stepFor(0.5f);
    EXPECT_EQ(app.screenshot().differenceFrom(whole), 0);

    press("btnCompletedShare");
    press("btnCompletedSharePicture");
    waitUntil([&] { return !journal.calls("sharePicture").empty(); }, "the share sheet");
    press("btnCompletedShareVideo");
    waitUntil([&] { return !journal.calls("shareVideo").empty(); }, "the video", kVideoTimeout);
    settle();

    // A replay that was playing when its viewer closed means nothing to the next viewer.
    press("btnCompletedAnimate");
    press("btnClose");
    press("btnView");
    press("btnCompletedAnimate");
    // If the replay state had outlived the old viewer, this one press would have stopped a replay
    // instead of starting it, and the picture would be fully coloured.
    EXPECT_LT(colouredShareOf(viewedPicture()), wholeShare / 2);
}

TEST_F(Playing, TheViewerFitsTheScreenAndCopesWithMissingFiles) {
    openLibrary();
    complete(kFox);
    const int64_t pid = select("pid FROM pictures").at(0);
    // Must go before the viewer opens, so that the viewer finds no stored order to replay.
    FFileUtils::remove(PictureFiles::completedOrder(pid));
    viewFromOwnTab(kFox);

    const auto shownWidth = [&] { return viewedPicture().contentSize().width * viewedPicture().scaleX(); };
    // The screen is 320 wide, which leaves 20 for the margins. After the turn to 844 by 390 the
    // height is the limit: 390 - 20 = 370. That value also shows that the zoom of the pinch is
    // gone.
    EXPECT_NEAR(shownWidth(), 300, 0.01);
    app.pinch(app.centreOf(viewedPicture()), 40, 240);
    EXPECT_GT(shownWidth(), 350);
    app.resize({844, 390});
    app.step(2);
    EXPECT_NEAR(shownWidth(), 370, 0.01);

    // The button is dimmed but still takes a tap, which the loop answers with an explanation.
    EXPECT_EQ(part("btnCompletedAnimateSprite").opacity(), 100);
    press("btnCompletedShare");
    for (const char* button : {"btnCompletedAnimate", "btnCompletedShareVideo"}) {
        press(button);
        EXPECT_THAT(shownTexts(), Contains("Sorry, but there is no stored animation for this picture."));
        press("btnClose");
    }

    press("btnClose");
    // The popup has already loaded this file once. Removing it now makes the next "btnView" fail,
    // and the error is announced beforehand because an unannounced one is not expected.
    FFileUtils::remove(PictureFiles::game(pid));
    app.expectInternalError("pregame.view", 1);
    press("btnView");
    EXPECT_THAT(shownTexts(), Contains("Sorry, some error occurred while loading."));
}

TEST_F(Playing, TheRatePromptComesWhenDueAndNeverAfterARating) {
    AppSettings::set(SettingKeys::wasFirstGameBack, true);
    // At 1, the prompt is due on the next return from a completed picture. "Later" moves the
    // counter to 11, so the test sets it back before each further round.
    AppSettings::set(SettingKeys::AppNextRateCoutner, 1);
    openLibrary();
    complete(kFox);
    EXPECT_THAT(shownTexts(), ElementsAre(kRatePrompt, "Later", "Rate"));
    pressText("Later");
    EXPECT_EQ(AppSettings::get<int>(SettingKeys::AppNextRateCoutner), 11);
    EXPECT_THAT(journal.calls("rateApp"), IsEmpty());

    // The fox is complete by now, so it is opened from the player's own tab and painted anew
    // through "btnRestart".
    const auto completeAgain = [&] {
        press("btnOwn");
        play(kFox, "btnRestart");
        paintEverything();
        backToLibrary();
    };
    AppSettings::set(SettingKeys::AppNextRateCoutner, 1);
    completeAgain();
    pressText("Rate");
    EXPECT_EQ(journal.calls("rateApp").size(), 1u);

    // The counter is due exactly as before; only the rating differs, so the missing prompt must be
    // due to it.
    AppSettings::set(SettingKeys::AppNextRateCoutner, 1);
    completeAgain();
    EXPECT_TRUE(isOnTop<LibraryScene>());
}

}  // namespace
