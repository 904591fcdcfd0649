// What the platform may do to the app at any moment.

#include "App/game/GameScene.h"
#include "App/library/LibraryPreGamePopup.h"
#include "App/library/LibraryScene.h"
#include "App/services/AppSettings.h"
#include "App/services/LibraryIconData.h"
#include "tests/App/journeys/Journey.h"

namespace {

// Plays journeys through the app and breaks in with a lost context or a low-memory warning. The
// two helpers bring the library into a state that can be compared: one starts over and returns to
// it, the other waits for the icons in view before it takes the shot.
class Interruption : public Journey {
protected:
    /// The app starts over from its first screen, which leads a returning player to the library.
    void loseContext() {
        app.loseContext();
        app.step(2);
        openLibrary();
    }

    /// Once the icons in view are there.
    Screenshot loadedLibrary() {
        for (const int64_t spid : listedPictures()) {
            // Called for the wait and not for the share, which is dropped. A card may have no icon
            // node, so that is asked first.
            if (card(spid).iconNode && card(spid).iconNode->parent()->isVisible()) colouredShareOfCard(spid);
        }
        return app.screenshot();
    }
};

TEST_F(Interruption, TheLibraryLooksTheSameAfterALostContext) {
    // Nothing in the library moves by itself once its hint has been followed.
    AppSettings::set("LibraryTagAddClicked", true);
    openLibrary();
    const Screenshot before = loadedLibrary();
    loseContext();
    EXPECT_EQ(loadedLibrary().differenceFrom(before), 0);

    // The download of the tapped picture hangs while the context is lost. Afterwards the library
    // must look as before, and playing must list the picture just once.
    server.stall("/c101g");
    tapCard(kTiger);
    loseContext();
    server.recover();
    EXPECT_EQ(loadedLibrary().differenceFrom(before), 0);
    play(kTiger);
    EXPECT_THAT(select("spid FROM pictures"), ElementsAre(kTiger));
}

TEST_F(Interruption, ALostContextCostsNoStroke) {
    openLibrary();
    play(kFox);
    paintOneColour();
    paintOneColour();
    const int64_t painted = paintedPixels();

    loseContext();
    EXPECT_GT(colouredShareOfCard(kFox), 0);
    play(kFox, "btnContinue");
    EXPECT_EQ(paintedPixels(), painted);

    paintEverything();
    loseContext();
    press("btnOwn");
    openPicture(kFox);
    press("btnView");
    press("btnCompletedAnimate");
    press("btnCompletedShare");
    app.tap(part("btnCompletedShareVideo"));
    app.step(30);
    loseContext();
    press("btnOwn");
    EXPECT_GT(colouredShareOfCard(kFox), 0.5);
}

TEST_F(Interruption, LowMemoryTakesNothingThatIsSeen) {
    AppSettings::set("LibraryTagAddClicked", true);
    openLibrary();
    const auto expectUnmoved = [&] {
        const Screenshot before = app.screenshot();
        app.reportLowMemory();
        for (int frame = 0; frame < 5; ++frame) {
            // No time passes in these frames, so nothing has a reason to move. Five are compared
            // because a change may show only some frames after the warning.
            app.step(1, 0);
            EXPECT_EQ(app.screenshot().differenceFrom(before), 0);
        }
    };

    const Screenshot atTheTop = loadedLibrary();
    const int64_t farDown = listedPictures().at(20);
    scrollToCard(farDown);
    loadedLibrary();
    expectUnmoved();
    // The cards at the top were out of view during the warning and must come back the same.
    scrollToStart();
    EXPECT_EQ(loadedLibrary().differenceFrom(atTheTop), 0);

    openPicture(kFox);
    expectUnmoved();
    press("btnClose");
    play(kFox);
    paintOneColour();
    app.stepFor(3);
    expectUnmoved();
    paintOneColour();
    backToLibrary();
    EXPECT_GT(colouredShareOfCard(kFox), 0);
}

}  // namespace
