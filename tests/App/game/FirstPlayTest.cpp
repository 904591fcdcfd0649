/*
 * Starts the app as a new player would and follows the three tutorial pictures: with storage that
 * works, with one picture that cannot be written, and with none that can. Results are read from
 * the database, the journal of events and the pixels on the screen. Folders put in the place of
 * files provoke the failures, and a child process plays the first start where a second one has to
 * follow over the same data.
 */
#include "App/library/LibraryScene.h"
#include "App/services/DoubleJsonRoot.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "tests/App/game/BandsPicture.h"
#include "tests/support/ChildProcess.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A map pixel well inside an area of that colour.
GamePlayer::Pixel insideOf(const GameCanvas& canvas, int color) {
    constexpr int kReach = 6;
    // Samples a 3 by 3 grid of points 6 pixels apart: (18, 18) is inside if the nine points from
    // (12, 12) to (24, 24) have the colour. The bounds of the loops below keep the samples on the
    // map.
    const auto isInside = [&](int x, int y) {
        for (int i = 0; i < 9; ++i) {
            if (canvas.colorAt({x + (i % 3 - 1) * kReach, y + (i / 3 - 1) * kReach}) != color) return false;
        }
        return true;
    };
    for (int y = 3 * kReach; y < canvas.height() - kReach; ++y) {
        for (int x = 3 * kReach; x < canvas.width() - kReach; ++x) {
            if (isInside(x, y)) return {x, y};
        }
    }
    throw std::runtime_error("the colour has no inside");
}

TEST(FirstPlay, GoesFromConsentThroughTheTutorialAndItsReplayToTheLibrary) {
    Harness app({.size = kSmallPhone.size, .consented = false});
    app.step(5);
    EXPECT_THAT(storedValues("spid FROM pictures"), IsEmpty());
    app.setConsented(true);
    GamePlayer player(app);
    EXPECT_EQ(player.game().spid(), 2401);
    EXPECT_THAT(storedValues("spid FROM pictures ORDER BY pid"), ElementsAre("880", "3266", "2401"));
    EXPECT_THAT(storedValues("spid FROM pictures_unlocked ORDER BY pid"), ElementsAre("880", "3266", "2401"));
    EXPECT_EQ(activeSavePid(), 3);
    EXPECT_EQ(player.part("tips-anchor").children().size(), 1u);

    const GameScene::ColorItem& first = player.item(player.game().activeColor());
    // This is a screen point, not a map pixel. It is read again after the replay, so the picture
    // must then stand where it stands here.
    const engine::Vec2 spot = player.pointOf(insideOf(player.game().canvas(), first.index));
    const auto isFirstColor = IsColor(first.color.r, first.color.g, first.color.b);
    EXPECT_THAT(app.screenshot().at(spot), Not(isFirstColor));
    player.rubActiveColor();
    app.step(6, 0.1f);
    EXPECT_THAT(app.screenshot().at(spot), isFirstColor);
    EXPECT_THAT(player.part("tips-anchor").children(), IsEmpty());

    player.finishPicture();
    EXPECT_THAT(storedValues("progress FROM pictures WHERE completedstamp IS NOT NULL AND pid = 3"),
                ElementsAre("1.0"));
    EXPECT_THAT(storedValues("spid FROM pictures_history"), ElementsAre("2401"));
    EXPECT_EQ(activeSavePid(), 0);
    FImage order;
    ASSERT_TRUE(GameActiveSaveAnimation::loadAnimation(3, order));
    // The numbering starts at 1, and a 0 would be a pixel that has no place in the replay.
    EXPECT_EQ(std::ranges::min(order.pixels), 1);
    EXPECT_TRUE(app.stepUntil([] { return AppUtils::shared->recommendations->baseDocument.isArray(); }));

    player.waitForReplay();
    // The tap cuts the running replay short and shows the finished picture.
    player.tapButton("btnCompletedAnimate");
    EXPECT_THAT(app.screenshot().at(spot), isFirstColor);
    player.tapButton("btnCompletedContinue");
    EXPECT_TRUE(dynamic_cast<LibraryScene*>(waitForScreen(app)));

    Journal& journal = app.journal();
    for (const char* name : {"started_picture", "first_colored", "first_picture_completed", "game_picture_completed"}) {
        EXPECT_THAT(journal.eventNames(), Contains(name).Times(1));
    }
    const Json::Value completed = journal.events("game_picture_completed").at(0);
    EXPECT_EQ(completed["event_source"].asString(), "tutorial");
    EXPECT_EQ(completed["count"].asInt(), 1);
    EXPECT_EQ(completed["maxsize"].asInt(), 512);
    EXPECT_THAT(journal.eventValues("first_step", "state"),
                testing::IsSupersetOf({"starting_picture", "started_picture", "zoomNodeOnHoldEnd"}));
    EXPECT_THAT(journal.calls("AdsInterstitialShow"), IsEmpty());
}

TEST(FirstPlay, OpensTheLastTutorialThatCouldBeInstalled) {
    Harness app(kSmallPhone);
    // Only the third picture is blocked. Its row stays behind with spid 0, and the second picture
    // opens instead.
    writeFile(app.documentsFolder() + "c3i/in-the-way", "");
    app.expectInternalError("ConsentScene.file_write_2", 240100001);
    EXPECT_EQ(GamePlayer(app).game().spid(), 3266);
    EXPECT_THAT(storedValues("spid FROM pictures ORDER BY pid"), ElementsAre("880", "3266", "0"));
}

TEST(FirstPlay, WithoutAnyTutorialGoesToTheLibraryAndNeverTriesAgain) {
    // The child is the first start, which fails on all three pictures. The test itself is the next
    // start over the same data, and it announces no error because nothing is tried again.
    runInChild([] {
        Harness app(kSmallPhone);
        for (const char* name : {"c1g", "c2g", "c3g"}) writeFile(app.documentsFolder() + name + "/in-the-way", "");
        app.expectInternalError("ConsentScene.file_write_1");
        EXPECT_TRUE(dynamic_cast<LibraryScene*>(waitForScreen(app)));
    });
    Harness app(kSmallPhone);
    EXPECT_TRUE(dynamic_cast<LibraryScene*>(waitForScreen(app)));
    EXPECT_THAT(storedValues("spid FROM pictures"), ElementsAre("0", "0", "0"));
}

}  // namespace
