/*
 * Checks how the popup gets a picture from the server, installs it and recovers when a step goes
 * wrong. Most tests first arrange a fault, in the server's answers, in the installed files or in
 * the database, then tap the tiger, expect a message and no installed picture, remove the fault
 * and tap again. Errors that the app will report are announced to the harness before the frames in
 * which they arise. The database and the count of requests tell whether something was installed,
 * kept or fetched again.
 */
#include <filesystem>

#include "App/game/GameScene.h"
#include "App/library/LibraryPreGamePopup.h"
#include "App/library/LibraryScene.h"
#include "App/library/PaletteRanking.h"
#include "App/services/AppUtils.h"
#include "App/services/HContentImage.h"
#include "App/services/PictureFiles.h"
#include "mod/FEPlayer/FColor.h"
#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"
#include "tests/App/journeys/Journey.h"
#include "tests/support/Containers.h"
#include "tests/support/Sql.h"

namespace {

constexpr char kDownloadFailed[] = "Download failed.\nPlease, check your internet connection or try later.";
// Served with status 200, so only the content shows that it is no picture.
constexpr char kRubbish[] = "<html>Please sign in to use this network</html>";

/// A whole container whose plane names the third colour of a palette of two.
FHeap<uint8_t> planeBeyondPalette() {
    // Six bytes make two colours, with the indices 0 and 1; the plane is filled with 2.
    const uint8_t twoColours[] = {1, 2, 3, 4, 5, 6};
    return makeContainer(filledImage(6, 4, 3, 200), twoColours, filledImage(3, 2, 1, 2));
}

/// Its plane, of index 0 throughout, is 65,536 pixels wide and 8 high.
FHeap<uint8_t> planeFarLongerThanItsPicture() {
    const uint8_t twoColours[] = {1, 2, 3, 4, 5, 6};
    return makeContainer(filledImage(6, 4, 3, 200), twoColours, filledImage(65536, 8, 1, 0));
}

/// Two pixels longer than any picture that the game asks for; its plane is half as long.
FHeap<uint8_t> longerThanAnyPicture(bool hasPlane) {
    // Two more, not one, so that with an even limit the plane's side is an exact half. Without a
    // plane the container serves as an icon.
    const int side = HContentImage::kLargestPictureSide + 2;
    const uint8_t twoColours[] = {1, 2, 3, 4, 5, 6};
    return makeContainer(filledImage(side, 2, 3, 200), twoColours,
                         hasPlane ? filledImage(side / 2, 1, 1, 0) : FImage());
}

// Built from a range, so zero bytes within the container do not cut the text short.
std::string asText(const FHeap<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class PreGamePopup : public Journey {
protected:
    // The message also names the wait, so a timeout tells which text was missing. The message
    // window has to settle before its buttons are pressed.
    void waitForMessage(const std::string& message) {
        waitUntil([&] { return testing::Value(shownTexts(), Contains(message)); }, message);
        settle();
    }
};

TEST(PaletteRanking, PutsTheLargestFirstAndTheLowerIndexFirstAmongEquals) {
    // Index 2 occurs three times, 1 and 3 twice each, 0 and 4 not at all, which gives 2, 1, 3, 0,
    // 4. The three pixels of index 9 lie outside a palette of 5 and have no place in the ranking.
    const uint8_t pixels[] = {3, 1, 2, 2, 9, 9, 9, 3, 1, 2};
    FImage plane;
    plane.alloc(5, 2, 1);
    std::ranges::copy(pixels, plane.pixels.items);

    EXPECT_THAT(rankPalette(plane, 5).indices, ElementsAre(2, 1, 3, 0, 4));
    // Index 9 is still a stray in a palette of 9 and becomes valid with 10. A palette of 300 is
    // ranked in full, although a pixel of one byte cannot name its last colours.
    EXPECT_TRUE(rankPalette(plane, 9).hasStrayPixels);
    EXPECT_FALSE(rankPalette(plane, 10).hasStrayPixels);
    EXPECT_EQ(rankPalette(plane, 300).indices.size(), 300u);
}

TEST_F(PreGamePopup, WaitsForAllThreeFilesAndThenShowsTheMainColours) {
    // Set before the library opens, so the description hangs from its first request on.
    server.stall("/c101n");
    openLibrary();
    tapCard(kTiger);
    waitUntil([&] { return server.requests("/c101g") + server.requests("/c101n") == 2; }, "the requests");
    // Pressing the button too early must change nothing: the popup goes on waiting and no picture
    // is stored.
    press("btnPlay");
    EXPECT_THAT(shownTexts(), ElementsAre("Downloading the picture…", "Remove from For You"));
    EXPECT_THAT(select("spid FROM pictures"), IsEmpty());

    // What has arrived is not fetched again by the next popup.
    press("btnClose");
    server.recover();
    openPicture(kTiger);
    EXPECT_THAT(shownTexts(), ElementsAre("Play", "Remove from For You"));
    EXPECT_THAT(select("spid FROM pictures"), ElementsAre(kTiger));
    // The game file had arrived before the first popup closed, so the second one asked only for
    // what was lacking.
    EXPECT_EQ(server.requests("/c101g"), 1);
    EXPECT_TRUE(FFileUtils::exists(PictureFiles::description(1)));

    HContentImage picture;
    picture.loadFile(PictureFiles::game(1), HContentImage::AllSections);
    // Works out the expected order from the installed file itself. Each entry of the ranking is an
    // index into the palette, and chip i must show the colour at ranking[i].
    const std::vector<int> ranking = rankPalette(picture.secondImage, picture.values.count).indices;
    const auto& chips = part("anchorColors").children();
    ASSERT_EQ(chips.size(), 5u);
    for (size_t i = 0; i < chips.size(); ++i) {
        const FColor_t colour(picture.values[ranking[i]]);
        EXPECT_THAT(app.screenshot().at(app.centreOf(*chips[i])), IsColor(colour.r, colour.g, colour.b));
    }

    // The card still believes that the picture is not installed.
    press("btnClose");
    openPicture(kTiger);
    // One row, not two: the second tap must find the installed picture in spite of what the card
    // says.
    EXPECT_THAT(select("spid FROM pictures"), ElementsAre(kTiger));
}

TEST_F(PreGamePopup, InstallsAPictureThatHasNoDescription) {
    server.answer("/c101n", 404);
    // The library reports the failed request, yet the picture is still playable: a description is
    // optional, unlike the game file and the icon.
    app.expectInternalError("library.icon.download");
    openLibrary();
    play(kTiger);
    EXPECT_FALSE(FFileUtils::exists(PictureFiles::description(1)));
    EXPECT_THAT(journal.events("error_download"), IsEmpty());
}

TEST_F(PreGamePopup, KeepsNothingOfANetworkThatAnswersEverythingWithItsSignInPage) {
    server.answer("/c101g", 200, kRubbish);
    server.answer("/c101n", 200, kRubbish);
    openLibrary();
    tapCard(kTiger);
    waitForMessage(kDownloadFailed);
    press("btnClose");

    server.recover();
    play(kTiger);
    // A kept sign-in page would still stand in the description's place here. The real one must
    // have been fetched after the network recovered.
    EXPECT_TRUE(AppUtils::loadDescription(kTiger, 1)["description"].isString());
}

// One faulty answer to one of the tiger's files. The name becomes part of the test's name, so it
// must be unique and consist of letters, digits or underscores.
struct BadAnswer {
    const char* name;
    const char* file;
    int status;
    std::string body;
    /// What the library, which hears of every download, reports.
    const char* libraryReport;
};

void PrintTo(const BadAnswer& bad, std::ostream* out) {
    *out << bad.name;
}

class BadDownload : public PreGamePopup, public testing::WithParamInterface<BadAnswer> {};

TEST_P(BadDownload, InstallsNothingAndIsFetchedAgainByTheNextTap) {
    const BadAnswer& bad = GetParam();
    server.answer(bad.file, bad.status, bad.body);
    // Null where the library notices nothing. In the table these are game files that arrive with
    // status 200 and whose content only the popup rejects.
    if (bad.libraryReport) app.expectInternalError(bad.libraryReport);
    openLibrary();
    tapCard(kTiger);
    waitForMessage(kDownloadFailed);
    EXPECT_THAT(journal.eventValues("error_ui", "source"), ElementsAre("pregame.load"));
    EXPECT_THAT(select("spid FROM pictures"), IsEmpty());
    press("btnClose");
    ASSERT_TRUE(isOnTop<LibraryScene>());

    server.recover();
    // Succeeds only if the bad file was not kept for reuse, since the server now answers properly.
    play(kTiger);
    EXPECT_THAT(select("spid FROM pictures"), ElementsAre(kTiger));
}

const BadAnswer kBadAnswers[] = {
    {"GameRefused", "/c101g", 503, "", "library.icon.download"},
    {"IconMissing", "/c101i", 404, "", "library.icon.download"},
    {"GameHasNoSections", "/c101g", 200, std::string(ContainerFormat::kHeaderSize, '\0'), nullptr},
    {"IconIsAWebPage", "/c101i", 200, kRubbish, "library.icon.texture"},
    {"GamePlaneBeyondPalette", "/c101g", 200, asText(planeBeyondPalette()), nullptr},
    {"GamePlaneFarLongerThanItsPicture", "/c101g", 200, asText(planeFarLongerThanItsPicture()), nullptr},
    {"GameLargerThanAskedFor", "/c101g", 200, asText(longerThanAnyPicture(true)), nullptr},
    {"IconLargerThanAnyPicture", "/c101i", 200, asText(longerThanAnyPicture(false)), "library.icon.texture"},
};
INSTANTIATE_TEST_SUITE_P(, BadDownload, testing::ValuesIn(kBadAnswers), testing::PrintToStringParamName());

// One way to spoil an installed picture, with the error expected for it. The source also steers
// the test, for damage found by the game takes another road than damage found by the popup.
struct Damage {
    const char* name;
    /// What becomes of the installed game container.
    std::function<void(FHeap<uint8_t>&)> apply;
    /// The copy in the download cache is just as bad, as when the server shipped it so.
    bool isCachedToo;
    /// Who finds it first, and how.
    const char* source;
    int code;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedGame : public PreGamePopup, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedGame, IsFetchedAgainAndPlaysWithItsStrokes) {
    const Damage& damage = GetParam();
    openLibrary();
    // Taken while the card still comes from the catalogue, which knows the path from which the
    // cached file gets its name.
    const std::string cacheFile = AppUtils::shared->cacheDirectory + AppUtils::hash(card(kTiger).gamePath);
    play(kTiger);
    paintOneColour();
    const int64_t painted = paintedPixels();
    backToLibrary();

    // Rewrites the container behind the app's back, after the game was left and before the popup
    // reads it again.
    FHeap<uint8_t> bytes;
    ASSERT_TRUE(FFile::file_read(PictureFiles::game(1), bytes));
    damage.apply(bytes);
    ASSERT_TRUE(FFile::file_write(PictureFiles::game(1), bytes));
    if (damage.isCachedToo) {
        ASSERT_TRUE(FFile::file_write(cacheFile, bytes));
    }
    app.expectInternalError(damage.source, damage.code);
    // Its cards come from the database, not from the catalogue.
    press("btnOwn");

    const bool isFoundByGame = std::string(damage.source) == "game.load";
    // Here the popup sees nothing wrong and offers "Continue". The game fails to load and the app
    // returns to the library by itself, after which the next tap repairs the picture.
    if (isFoundByGame) {
        openPicture(kTiger);
        press("btnContinue");
        waitUntil([&] { return isOnTop<LibraryScene>(); }, "the library");
        settle();
    }
    tapCard(kTiger);
    // The first tap copies the equally bad file from the cache and fails. That must also discard
    // the cached copy, so that the second tap reaches the server.
    if (damage.isCachedToo) {
        waitForMessage(kDownloadFailed);
        press("btnClose");
        tapCard(kTiger);
    }
    waitUntil([&] { return testing::Value(shownTexts(), Contains("Continue")); }, "the choices");
    settle();
    press("btnContinue");
    waitUntil([&] { return isOnTop<GameScene>(); }, "the painting screen");
    // Repairing the container must leave the stored strokes alone.
    EXPECT_EQ(paintedPixels(), painted);
    EXPECT_THAT(select("spid FROM pictures"), ElementsAre(kTiger));
    // One request came from the first install. A good cached copy makes the repair free of charge;
    // a bad one costs a second request.
    EXPECT_EQ(server.requests("/c101g"), damage.isCachedToo ? 2 : 1);
}

const Damage kDamages[] = {
    {"CutInHalf", [](FHeap<uint8_t>& bytes) { bytes.remove(bytes.count / 2, -1); }, false, "pregame.initialize_local",
     2},
    {"PlaneBeyondPalette", [](FHeap<uint8_t>& bytes) { bytes = planeBeyondPalette(); }, true,
     "LibraryPreGamePopup::_initialize_local", 50},
    {"PlaneFarLongerThanItsPicture", [](FHeap<uint8_t>& bytes) { bytes = planeFarLongerThanItsPicture(); }, false,
     "pregame.initialize_local", 2},
    {"PictureGarbled",
     [](FHeap<uint8_t>& bytes) {
         // The picture section begins after the header and the metadata, so the offset is taken
         // from the header that was just decoded. Flipping every bit of a byte is sure to change
         // it.
         const auto header = ContainerFormat::Header::decode(bytes.span().first<ContainerFormat::kHeaderSize>());
         // Its signature: the popup reads only the palette and the plane.
         for (size_t i = 0; i < 8; ++i) bytes[ContainerFormat::kHeaderSize + header.metadataLength + i] ^= 0xff;
     },
     false, "game.load", 20},
};
INSTANTIATE_TEST_SUITE_P(, DamagedGame, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

TEST_F(PreGamePopup, AFailedInstallLeavesNoPictureAndCanBeTriedAgain) {
    openLibrary();
    // Expects one failed attempt and closes first the message, then the popup. Rows with spid 0
    // are left out of the query, because a failed attempt leaves such a row behind.
    const auto expectFailure = [&](const std::string& message, int code) {
        app.expectInternalError("LibraryPreGamePopup::updateWaitDownload", code);
        tapCard(kTiger);
        waitForMessage(message);
        press("btnClose");
        EXPECT_THAT(shownTexts(), Not(Contains("Play")));
        press("btnClose");
        EXPECT_THAT(select("pid FROM pictures WHERE spid != 0"), IsEmpty());
    };

    // What an earlier picture left under the id, and cannot be removed, would be shown as the new picture's.
    std::filesystem::create_directories(PictureFiles::progress(1) + "/in the way");
    expectFailure("File copy error. Check free space on disk.", 390);
    // The failed attempt has used up id 1, so the obstacle for the next one has to stand under id
    // 2.
    std::filesystem::create_directories(PictureFiles::icon(2) + "/in the way");
    app.expectInternalError("fileCopy");
    expectFailure("File copy error. Check free space on disk.", 402);
    // Only updates are refused. The third attempt can still insert its row and fails when it comes
    // to fill it in.
    runSql(AppUtils::shared->database,
           "CREATE TRIGGER refuse BEFORE UPDATE ON pictures BEGIN SELECT RAISE(FAIL, 'full'); END");
    expectFailure("Database error. Check free space on disk.", 422);

    runSql(AppUtils::shared->database, "DROP TRIGGER refuse");
    play(kTiger);
    // The three failures left a row of spid 0 each, and the fourth attempt was installed under an
    // id of its own.
    EXPECT_THAT(select("spid FROM pictures"), ElementsAre(0, 0, 0, kTiger));
}

TEST_F(PreGamePopup, RemovesARecommendationOnlyWhenThatIsConfirmed) {
    openLibrary();
    // Daily is shown once before the removal; the end of the test checks that it still lists
    // pictures afterwards.
    press("btnDaily");
    press("btnLibrary");
    openPicture(kTiger);
    press("btnRemoveRecommendation");
    pressText("Cancel");
    press("btnClose");
    EXPECT_THAT(select("spid FROM pictures_history_remove_recommendations"), IsEmpty());

    openPicture(kTiger);
    press("btnRemoveRecommendation");
    pressText("Remove");
    EXPECT_TRUE(isOnTop<LibraryScene>());
    // The grid may be empty while new recommendations are on their way, and an empty list would
    // satisfy the next check too easily.
    waitUntil([&] { return !listedPictures().empty(); }, "the new recommendations");
    EXPECT_THAT(listedPictures(), Not(Contains(kTiger)));
    EXPECT_THAT(select("spid FROM pictures_history_remove_recommendations"), ElementsAre(kTiger));
    EXPECT_EQ(server.requests(Url::escape("picture_remove_recommendation")), 1);

    pressText("All Library");
    openPicture(kTiger);
    // Opened from the whole library, the popup has no offer to remove a recommendation.
    EXPECT_THAT(shownTexts(), ElementsAre("Play"));
    press("btnClose");
    press("btnDaily");
    EXPECT_THAT(listedPictures(), Not(IsEmpty()));
}

TEST_F(PreGamePopup, TakesItsQuestionAlongWhenTheDownloadFailsUnderIt) {
    // Keeps the popup waiting for as long as the question lies over it.
    server.stall("/c101g");
    openLibrary();
    tapCard(kTiger);
    press("btnRemoveRecommendation");
    // The failing answer is set before the held request is let go. No frame runs until the
    // expected error has been announced.
    server.answer("/c101g", 500);
    server.release();
    app.expectInternalError("library.icon.download");
    waitForMessage(kDownloadFailed);
    // One press closes the message and leads straight to the library, so neither the question nor
    // the popup was left open. The unanswered question has removed nothing.
    press("btnClose");
    EXPECT_TRUE(isOnTop<LibraryScene>());
    EXPECT_THAT(listedPictures(), Contains(kTiger));
}

}  // namespace
