/*
 * Walks through the rows and switches of the More tab and checks what each sets off: calls to the
 * platform, stored settings, the painting screen and the library's grids. Switches are found by
 * the title of their row and judged by pixels, so a test sees what a player sees. Settings that
 * decide which rows exist or how they start are written before the library opens.
 */
#include "App/game/GameScene.h"
#include "App/library/LibraryScene.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/BuildSettings.h"
#include "App/services/SettingKeys.h"
#include "App/widgets/Switcher.h"
#include "mod/ftarvo/font/FLabel.h"
#include "tests/App/journeys/Journey.h"

namespace {

// These titles are compared with the whole label text, so they must match it to the letter.
constexpr char kHideCompleted[] = "Hide completed in Library";
constexpr char kMoveByLongTap[] = "Move board by long tap";
constexpr char kNewAnimation[] = "New Selection Animation";

class MoreTab : public Journey {
protected:
    // Searches the rows in order and passes over those that have no node or no label at the
    // moment. The switch is looked up anew on each call, which keeps it valid after the tab was
    // left and reopened.
    Switcher& switcher(const std::string& title) {
        for (const FScrollCtrl::Item* item : part("more-items-parent").fGetComponent<FScrollCtrl>()->items()) {
            engine::Node* label = item->node() ? item->node()->prefabChildByName("label") : nullptr;
            if (label && label->fGetComponent<FLabel>()->getText() == title) {
                return partOf<Switcher>(*item->node(), "switcher");
            }
        }
        throw std::runtime_error("no row says " + title);
    }

    void flip(const std::string& title) {
        app.tap(*switcher(title).node);
        // settle() waits for windows only; the sliding handle needs time of its own before its
        // pixels are compared.
        app.stepFor(0.25f);
    }

    /// Judged by the pixels where the handle rests in either state.
    void expectShownAs(const std::string& title, bool on) {
        // The handle is white and rests at x = 72 when on and at 32 when off. The other spot shows
        // the track, violet when on and grey when off, so both the position and the colour must
        // agree.
        const auto colourAt = [&](float x) { return app.screenshot().at(switcher(title).node->toWorldSpace({x, 27})); };
        EXPECT_THAT(colourAt(on ? 72 : 32), IsColor(255, 255, 255)) << title;
        EXPECT_THAT(colourAt(on ? 32 : 72), on ? IsColor(88, 86, 214) : IsColor(213, 212, 226)) << title;
    }
};

TEST_F(MoreTab, ItsRowsReachThePlatform) {
    openLibrary();
    press("btnMore");
    const std::string& deviceId = AppUtils::shared->deviceId;
    EXPECT_THAT(shownTexts(), Contains(testing::StartsWith('#' + deviceId + "\nv")));
    // This row appears only with the option that the next test sets.
    EXPECT_THAT(shownTexts(), Not(Contains(kNewAnimation)));

    pressText("Feedback");
    EXPECT_EQ(journal.calls("feedback").size(), 1u);

    // A refused question must open nothing. Checking this first also means that the calls found
    // below come from "OK".
    pressText("Terms");
    pressText("Cancel");
    EXPECT_THAT(journal.calls("openUrl"), IsEmpty());
    const char* const pages[][3] = {{"Privacy Policy", "Visit the privacy policy page?", "/privacy"},
                                    {"Terms", "Visit the terms page?", "/terms"}};
    for (const auto& [row, question, path] : pages) {
        pressText(row);
        EXPECT_THAT(shownTexts(), Contains(question));
        pressText("OK");
        // Ends the test before back() would read an empty list.
        ASSERT_THAT(journal.calls("openUrl"), Not(IsEmpty()));
        EXPECT_EQ(journal.calls("openUrl").back()[0], BuildSettings::webSite + std::string(path));
    }

    pressText("Copy app identity");
    EXPECT_THAT(shownTexts(), Contains("App identity copied to clipboard"));
    EXPECT_EQ(journal.calls("CopyToClipboard").at(0)[0], deviceId);
    press("btnClose");
    EXPECT_TRUE(isOnTop<LibraryScene>());
    // The terms row stands here twice, because the tap that ended in "Cancel" is reported as well.
    EXPECT_THAT(journal.eventValues("tap", "source"), ElementsAre("library.more", "library.feedback", "library.terms",
                                                                  "library.privacy", "library.terms", "library.gdid"));
}

TEST_F(MoreTab, ItsSwitchesShowTheirSettingsAndReachThePaintingScreen) {
    AppSettings::set(SettingKeys::isOldAlphaSelectedAnimationOption, true);
    // The switch shows the opposite of this flag: false means that the new animation is on.
    // Flipping it off below must therefore turn both the flag and the stored setting to true.
    AppUtils::shared->oldAlphaAnimation = false;
    openLibrary();
    press("btnMore");
    expectShownAs(kMoveByLongTap, false);
    expectShownAs(kNewAnimation, true);
    // The fallback text comes back, so merely showing the switch has stored nothing.
    EXPECT_EQ(AppSettings::get<std::string>(SettingKeys::isMoveBoardByLongTap, "unset"), "unset");

    flip(kMoveByLongTap);
    flip(kNewAnimation);
    expectShownAs(kMoveByLongTap, true);
    expectShownAs(kNewAnimation, false);
    EXPECT_TRUE(AppUtils::shared->oldAlphaAnimation);
    EXPECT_TRUE(AppSettings::get<bool>(SettingKeys::isOldAlphaSelectedAnimation));

    press("btnLibrary");
    play(kFox);
    EXPECT_TRUE(part("zoomNode").fGetComponent<FZoomCtrl>()->isAllowHoldMode);
    backToLibrary();
    press("btnMore");
    expectShownAs(kMoveByLongTap, true);
    expectShownAs(kNewAnimation, false);
}

TEST_F(MoreTab, CompletedPicturesAreHiddenAndShownAgain) {
    openLibrary();
    pressText("All Library");
    play(kFox);
    paintEverything();
    backToLibrary();
    EXPECT_THAT(listedPictures(), Contains(kFox));

    // Each round checks the switch as the round before left it, then flips it. First it is off and
    // turning it on takes the fox out of the library; then it is on and turning it off brings the
    // fox back. The player's own tab lists the fox both times.
    for (const bool hidden : {true, false}) {
        press("btnMore");
        expectShownAs(kHideCompleted, !hidden);
        flip(kHideCompleted);
        press("btnLibrary");
        EXPECT_EQ(testing::Value(listedPictures(), Contains(kFox)), !hidden);
        press("btnOwn");
        EXPECT_THAT(listedPictures(), ElementsAre(kFox));
    }
}

}  // namespace
