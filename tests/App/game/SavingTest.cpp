/*
 * Checks that paint reaches the disk and comes back whichever way a game ends: by a kill, a lost
 * context, leaving, a failed write or a damaged file. Where a kill is needed, a child process
 * plays up to crash() and hands its findings over in files; the test itself is then the next start
 * over the same data. While strokes wait to be committed, asavepid holds their picture's pid, and
 * it is 0 again once they are stored. The last test follows what comes after completed pictures.
 */
#include <algorithm>
#include <filesystem>

#include "App/library/LibraryScene.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/MapFile.h"
#include "mod/ftarvo/FWindowsManager.h"
#include "tests/App/game/BandsPicture.h"
#include "tests/support/ChildProcess.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Returns the pixels as a string, so that a child can write them to a file and the next process
// can compare them byte for byte.
std::string progressOf(const GamePlayer& player) {
    const FHeap<uint8_t>& pixels = player.game().canvas().progress().pixels;
    return {pixels.begin(), pixels.end()};
}

/// A folder in a file's place makes every write of that file fail.
void block(const std::string& path) {
    writeFile(path + "/in-the-way", "");
}

TEST(Saving, EveryFinishedStrokeSurvivesAKillInItsOrder) {
    // The path is fixed before the child starts, so that both processes use the same file.
    const std::string expected = scratchFolder() + "/expected";
    runInChild([&] {
        Harness app(kSmallPhone);
        GamePlayer player = Bands::install(app);
        player.rub({{10, 70}, {50, 70}});
        player.chooseColor(Bands::Green);
        app.tap(player.pointOf({80, 10}));
        // Written before the third stroke, whose finger is never lifted: that stroke is not
        // expected back.
        writeFile(expected, progressOf(player));
        app.touchDown(player.pointOf({70, 50}));
        app.touchMove(player.pointOf({90, 50}));
        crash();
    });

    Harness app(kSmallPhone);
    ASSERT_TRUE(dynamic_cast<LibraryScene*>(waitForScreen(app)));
    GamePlayer player = Bands::reopen(app);
    EXPECT_TRUE(progressOf(player) == readFile(expected));
    // The stored progress is a share of 9600 pixels, and rounding takes back what the division
    // lost.
    EXPECT_DOUBLE_EQ(std::round(Bands::storedProgress() * Bands::kWidth * Bands::kHeight), player.paintedPixels());

    player.finishPicture();
    FImage order;
    ASSERT_TRUE(GameActiveSaveAnimation::loadAnimation(Bands::kPid, order));
    // Earlier paint has the higher number: the rub along row 70 came first, the tap second, and
    // finishPicture painted row 10 of the red band last.
    EXPECT_GT(*order.pixelAt(30, 70), *order.pixelAt(80, 10));
    EXPECT_GT(*order.pixelAt(80, 10), *order.pixelAt(30, 10));
    for (const auto file : {PictureFiles::progress, PictureFiles::progressThumbnail, PictureFiles::order}) {
        EXPECT_FALSE(fs::exists(file(Bands::kPid)));
    }
}

TEST(Saving, ARubUnderWayIsKeptWhenThePlatformInterruptsIt) {
    const std::string expected = scratchFolder() + "/expected";
    runInChild([&] {
        Harness app(kSmallPhone);
        GamePlayer player = Bands::install(app);
        app.touchDown(player.pointOf({10, 10}));
        app.touchMove(player.pointOf({50, 10}));
        const std::string beforeLoss = progressOf(player);
        app.loseContext();
        app.step(2);
        waitForScreen(app);

        GamePlayer resumed = Bands::reopen(app);
        // The child ends in a crash, so its verdict leaves in a file.
        writeFile(expected + ".lost", progressOf(resumed) == beforeLoss ? "kept" : "lost");
        app.touchDown(resumed.pointOf({10, 70}));
        app.touchMove(resumed.pointOf({50, 70}));
        writeFile(expected, progressOf(resumed));
        // Going to the background is what stores this unfinished stroke. Without it the crash
        // would cost the stroke, as in the test above.
        app.enterBackground();
        crash();
    });

    Harness app(kSmallPhone);
    waitForScreen(app);
    EXPECT_EQ(readFile(expected + ".lost"), "kept");
    EXPECT_TRUE(progressOf(Bands::reopen(app)) == readFile(expected));
}

TEST(Saving, LeavingCommitsEvenARubUnderWayAndRestartDiscards) {
    Harness app(kSmallPhone);
    GamePlayer player = Bands::install(app);
    player.rubActiveColor();
    app.touchDown(player.pointOf({80, -10}), 1);
    app.touchMove(player.pointOf({80, 90}), 1);
    const std::string painted = progressOf(player);
    // Taken while the game is still there, because the finger is lifted only after leaving.
    const engine::Vec2 finger = player.pointOf({80, 90});
    player.leave();
    app.touchUp(finger, 1);
    EXPECT_EQ(activeSavePid(), 0);
    // Red is 4800 pixels, and the rub covers 17 green columns of 80, which is 1360 more. That
    // makes 6160 of 9600, or 64 %, and is journalled as 60.
    EXPECT_THAT(app.journal().eventValues("game_tap_back", "state"), ElementsAre("60"));

    app.journal().clear();
    const GamePlayer continued = Bands::reopen(app);
    EXPECT_TRUE(progressOf(continued) == painted);
    EXPECT_EQ(continued.game().activeColor(), Bands::Green);
    EXPECT_THAT(app.journal().events("game_color_completed"), IsEmpty());

    EXPECT_EQ(Bands::reopen(app, true).paintedPixels(), 0);
    EXPECT_EQ(Bands::storedProgress(), 0);
}

TEST(Saving, StrokesThatCouldNotBeCommittedAreNeitherLostNorGivenToAnotherPicture) {
    Harness app(kSmallPhone);
    GamePlayer player = Bands::install(app);
    player.rubActiveColor();
    // A folder can take this path because nothing has been committed yet, so no file stands there.
    block(PictureFiles::progress(Bands::kPid));
    app.expectInternalError("GameActiveSave::commit");
    player.leave();
    EXPECT_EQ(activeSavePid(), Bands::kPid);

    // The strokes still wait under their own pid, so another picture is refused and its launch
    // ends in the library.
    app.expectInternalError("game.load", 110);
    GameScene::launchGame(1, 880, false, "test", Url(), *waitForScreen(app)->pWindowsManager);
    EXPECT_TRUE(dynamic_cast<LibraryScene*>(waitForScreen(app)));

    fs::remove_all(PictureFiles::progress(Bands::kPid));
    // With the path free again, the other picture opens blank and the waiting strokes reach their
    // own picture: red is half of the map, hence 0.5.
    EXPECT_EQ(GamePlayer::open(app, 1, 880).paintedPixels(), 0);
    EXPECT_EQ(Bands::storedProgress(), 0.5);
}

TEST(Saving, ACompletionThatCannotBeStoredIsReportedAndStoredByTheNextStartOrOnLeaving) {
    runInChild([] {
        Harness app(kSmallPhone);
        GamePlayer first = Bands::install(app);
        first.rubActiveColor();
        first.leave();
        GamePlayer player = Bands::reopen(app);
        // A temporary trigger belongs to this database connection alone, so the next start can
        // insert the row.
        runSql(AppUtils::shared->database,
               "CREATE TEMP TRIGGER full BEFORE INSERT ON pictures_history BEGIN SELECT RAISE(ABORT, 'full'); END");
        app.expectInternalError("PictureCompletion.storePending", 10);
        player.finishPicture();
        EXPECT_EQ(activeSavePid(), Bands::kPid);
        EXPECT_TRUE(fs::exists(PictureFiles::progressThumbnail(Bands::kPid))) << "removed only once stored";
        crash();
    });

    Harness app(kSmallPhone);
    ASSERT_TRUE(dynamic_cast<LibraryScene*>(waitForScreen(app)));
    EXPECT_THAT(storedValues("spid FROM pictures_history"), ElementsAre("777"));
    EXPECT_EQ(Bands::storedProgress(), 1);
    EXPECT_EQ(activeSavePid(), 0);
    for (const auto file : {PictureFiles::progress, PictureFiles::progressThumbnail, PictureFiles::order}) {
        EXPECT_FALSE(fs::exists(file(Bands::kPid)));
    }
    FImage order;
    ASSERT_TRUE(GameActiveSaveAnimation::loadAnimation(Bands::kPid, order));
    EXPECT_EQ(std::ranges::count(order.pixels, 0), 0) << "the replay shows every pixel";

    // As from a library that listed it before the start stored it.
    GamePlayer continued = Bands::reopen(app);
    EXPECT_TRUE(continued.game().isCompleted());
    continued.leave();
    // Leaving a picture whose completion is already stored adds no second row.
    EXPECT_THAT(storedValues("spid FROM pictures_history"), ElementsAre("777"));
    EXPECT_EQ(Bands::storedProgress(), 1);

    GamePlayer player = Bands::reopen(app, true);
    // The file of the first completion has to go before a folder can take its place.
    fs::remove(PictureFiles::completedOrder(Bands::kPid));
    block(PictureFiles::completedOrder(Bands::kPid));
    app.expectInternalError("GameActiveSaveAnimation.commit");
    player.finishPicture();
    EXPECT_THAT(storedValues("spid FROM pictures_history"), ElementsAre("777")) << "the order is written first";

    fs::remove_all(PictureFiles::completedOrder(Bands::kPid));
    // Leaving tries again what the completion could not store, now that the path is free.
    player.leave();
    EXPECT_THAT(storedValues("spid FROM pictures_history"), ElementsAre("777", "777"));
    EXPECT_TRUE(fs::is_regular_file(PictureFiles::completedOrder(Bands::kPid)));
    EXPECT_FALSE(fs::exists(PictureFiles::progressThumbnail(Bands::kPid)));
}

TEST(Loading, ADamagedPictureLeadsToTheLibraryAndDamagedProgressToABlankPicture) {
    Harness app(kSmallPhone);
    Bands::install(app).leave();

    struct Case {
        const char* name;
        std::string file;
        int code;
    };
    const auto asText = [](const FHeap<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    const int longest = AppUtils::shared->maxTextureSide;
    // The oversized picture comes with a plane of half its size, so that the shapes agree and only
    // the length is wrong. The palette of six bytes has the colours 0 and 1, while the bands also
    // use 2.
    const Case cases[] = {
        {"not a container", "no container", 20},
        {"a plane far longer than the picture", Bands::container(Bands::kPalette, filledImage(8, 65536, 1, 0)), 20},
        {"a plane of another shape", Bands::container(Bands::kPalette, filledImage(Bands::kWidth, 20, 1, 0)), 20},
        {"a picture larger than the game asks for",
         asText(
             makeContainer(filledImage(longest + 2, 2, 3, 0), Bands::kPalette, filledImage(longest / 2 + 1, 1, 1, 0))),
         20},
        {"no palette", Bands::container({}), 40},
        {"a plane beyond the palette", Bands::container({1, 2, 3, 4, 5, 6}), 40},
        {"a plane of colours", Bands::container(Bands::kPalette, filledImage(Bands::kWidth, Bands::kHeight, 3, 0)), 40},
    };
    app.expectInternalError("GameScene::load", 1092);
    for (const Case& broken : cases) {
        writeFile(PictureFiles::game(Bands::kPid), broken.file);
        app.expectInternalError("game.load", broken.code);
        // This asks for a restart, yet the old progress must outlive a load that fails.
        GameScene::launchGame(Bands::kPid, Bands::kSpid, true, "test", Url(), *waitForScreen(app)->pWindowsManager);
        EXPECT_TRUE(dynamic_cast<LibraryScene*>(waitForScreen(app))) << broken.name;
        EXPECT_FALSE(fs::exists(PictureFiles::game(Bands::kPid))) << broken.name << ": dropped, to be fetched again";
        EXPECT_TRUE(fs::exists(PictureFiles::progress(Bands::kPid))) << "a restart that failed discards nothing";
    }

    // The loop ends with the picture's file dropped, so a good one is put back. Progress of 8 by 8
    // does not fit the map of 120 by 80, and the picture opens blank.
    writeFile(PictureFiles::game(Bands::kPid), Bands::container());
    MapFile::writeProgress(PictureFiles::progress(Bands::kPid), filledImage(8, 8, 1, 255));
    app.expectInternalError("GameScene::load", 1117);
    EXPECT_EQ(Bands::reopen(app).paintedPixels(), 0);
}

TEST(Leaving, AdvertsAndTheRatePromptWaitForTheirTurn) {
    Harness app(kSmallPhone);
    GamePlayer first = Bands::install(app);
    // The history holds four completions before the first one made here.
    runSql(AppUtils::shared->database,
           "INSERT INTO pictures_history (spid, completedstamp) VALUES (1, 0), (2, 0), (3, 0), (4, 0)");
    app.setAdverts(true, false);
    const auto completeAndLeave = [&](GamePlayer player) {
        player.finishPicture();
        player.tapButton("btnBack");
        app.step(15, 0.1f);
    };
    const auto wasAskedToRate = [] { return AppSettings::get<int>("AppNextRateCoutner") != 0; };

    // The first completion brings neither advert nor prompt, the second only the advert, and the
    // third, with no advert to show, the prompt.
    completeAndLeave(first);
    EXPECT_THAT(app.journal().calls("AdsInterstitialShow"), IsEmpty());
    EXPECT_FALSE(wasAskedToRate());

    // A restart is needed each time, since a completed picture has nothing left to paint.
    completeAndLeave(Bands::reopen(app, true));
    EXPECT_EQ(app.journal().calls("AdsInterstitialShow").at(0)[0].asString(), "game_completed");
    EXPECT_FALSE(wasAskedToRate());

    app.setAdverts(false, false);
    completeAndLeave(Bands::reopen(app, true));
    EXPECT_TRUE(wasAskedToRate());
    EXPECT_THAT(app.journal().eventNames(), Contains("c_picture_completed_3").Times(1));
}

}  // namespace
