/*
 * Serves the library a static and a dynamic document, lets the screen download them, and checks
 * what the player then sees, what is stored on disk and what is reported. The tests go from a good
 * first download through failures and rubbish bodies to the refresh after an hour. The order of
 * calls matters throughout: serve() has to come before the open(), tap or return to the foreground
 * that is meant to fetch the new answer. The copies on disk carry the content over a failed
 * download.
 */
#include "App/library/LibraryPreGamePopup.h"
#include "App/services/ABTest.h"
#include "tests/App/library/LibraryFixture.h"
#include "tests/support/Json.h"
#include "tests/support/WallClock.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kAllLibrary[] = "rubitint:///library?nt=lp";

using CatalogueTest = LibraryFixture;

TEST_F(CatalogueTest, TheDynamicDocumentOverridesTheStaticOneAndBothAreKept) {
    const std::string base = catalogue(pictures(1, 2), R"("GR":[{"id":1}])");
    const std::string override = R"({"GR":[{"id":2}],"R":[{"id":7}]})";
    serve(base, override);
    open();
    // The dynamic GR replaces the static one as a whole, so 1 is gone and 2 takes its place. R
    // comes before GR, which puts 7 first.
    EXPECT_EQ(listed(), (Ids{7, 2}));
    EXPECT_EQ(readFile(app.documentsFolder() + "content-stat"), base);
    EXPECT_EQ(readFile(app.documentsFolder() + "content-dyn"), override);

    // What a game has learnt since is not undone by the same catalogue.
    hub.recommendations->baseDocument = json(R"([{"id":8}])");
    open();
    EXPECT_EQ(listed(), (Ids{8, 2}));
    // Still one request after two screens: within the hour the second screen works from what the
    // first one downloaded.
    EXPECT_EQ(server.requests(kStaticRequest), 1);
}

TEST_F(CatalogueTest, ConfiguresAdvertsTagsAndTests) {
    hub.tagsDB.tags.clear();
    hub.tagsDB.tags.add(new TagsDB::Tag(1, "Old"));
    hub.tagsDB.version = 4;
    serve(R"({
        "S": {"A": {"bp": "top", "bat": 3, "bab": 4,
                    "intp": [{"n": "on", "c": 100}, {"n": "off", "c": 0}, {"n": "half", "c": 50}]},
              "AB": {"rewarded_help": "maybe", "content_level": "force_easy"}},
        "ads2": {"android": {"isCCPAApply": 1, "pad": {"banner_adunit": "wrong"},
                             "phone": {"banner_adunit": "b", "interstitial_adunit": "i", "rewarded_adunit": "r"}}},
        "PTG": [{"c": 4, "a": 1, "id": 9, "t": "Known"}, {"c": 7, "a": 1, "id": 2, "t": "New"},
                {"c": 5, "a": 2, "id": 1, "t": "Old"}, {"c": 6, "a": 1, "id": 2, "t": "New"},
                {"c": 6, "a": 2, "id": 2, "t": "Other"}, {"c": 6, "a": 3}]})");
    open();

    // The unit ids come from the phone block, as "wrong" would show if the pad block were read in
    // this layout.
    EXPECT_THAT(app.journal().calls("setAdsConfig"), ElementsAre(json(R"(["b","i","r","top",3,4,30,5,true,false])")));
    // Only the entry with c 100 gets in. Both 0 and 50 stay out.
    EXPECT_THAT(hub.interstitialPlacements, ElementsAre("on"));
    EXPECT_EQ(ABTest::get(ABTest::kContentLevel).get(), "easy");
    EXPECT_EQ(server.requests("tags%5Fcommit=4"), 1);

    // A fresh object is loaded so that the check covers what was saved and not what the running
    // app holds in memory.
    TagsDB saved;
    saved.load();
    // The highest c in the list becomes the version, although it stands second. "Known" has c 4,
    // no higher than the version 4 already held, and is not added. "Old" is removed by a 2, "New"
    // is stored once though it comes twice, and the removal of id 2 under the title "Other" leaves
    // it alone.
    EXPECT_EQ(saved.version, 7);
    ASSERT_EQ(saved.tags.count, 1);
    EXPECT_EQ(saved.tags[0]->tag, "New");

    app.expectInternalError("_applyConfig.interstitial_placements");
    for (const int code : {1628, 1637, 1644, 1667}) app.expectInternalError("_updateMainDownload", code);
}

TEST_F(CatalogueTest, ABadAnswerLeavesTheLastCopyTellsThePlayerAndIsRecoveredFrom) {
    const std::string lastCopy = catalogue(pictures(1, 2));
    writeFile(app.documentsFolder() + "content-stat", lastCopy);
    serve("", "{}", 503);
    open(kAllLibrary);
    ASSERT_TRUE(popup());
    EXPECT_EQ(listed(), (Ids{1, 2}));
    // The first failure is told in a popup alone. The inline row with its reload button appears
    // after the page has been left and chosen again.
    EXPECT_THAT(rows("ErrorMessageScrollItem"), IsEmpty());
    tapAndSettle(partOf(*popup(), "btnClose"));

    tapAndSettle(chip("Sandbox"));
    EXPECT_TRUE(showsEmptyMessage());
    tapAndSettle(chip("All Library"));
    // All of these come with status 200, so it is the body that must be refused. "null" and "[]"
    // are valid JSON but no objects.
    for (const char* rubbish : {"null", "404 Not Found", "<html>", "[]"}) {
        SCOPED_TRACE(rubbish);
        serve(rubbish);
        // at(0) throws without an error row, so every round also proves that the failure before it
        // left one to tap.
        tapAndSettle(partOf(*rows("ErrorMessageScrollItem").at(0), "btnReload"));
        EXPECT_EQ(listed(), (Ids{1, 2}));
        EXPECT_EQ(readFile(app.documentsFolder() + "content-stat"), lastCopy);
        EXPECT_FALSE(popup());
    }

    tapAndSettle(part("btnDaily"));
    serve(catalogue(pictures(1, 3)));
    // One reload from the Daily page mends the library too: its list has 3 afterwards without a
    // reload of its own.
    tapAndSettle(partOf(*rows("ErrorMessageScrollItem").at(0), "btnReload"));
    EXPECT_THAT(rows("ErrorMessageScrollItem"), IsEmpty());
    tapAndSettle(part("btnLibrary"));
    EXPECT_EQ(listed(), (Ids{1, 2, 3}));

    const Texts told = app.journal().eventValues("error_ui", "source");
    EXPECT_EQ(told.front(), "library.newcontent.popup");
    EXPECT_EQ(told.back(), "daily.newcontent.inline");
    app.expectInternalError("library.main.static.load");
    app.expectInternalError("library.main.static.parse");
}

TEST_F(CatalogueTest, TheFirstGoodCatalogueBringsItsNewsEvenOnALaterScreen) {
    hub.newContentErrorShown = true;
    serve("", "", 503);
    open();
    serve(catalogue("[]"), R"({"R":[{"id":7}]})");
    open();
    EXPECT_EQ(listed(), (Ids{7}));

    // A body that is no catalogue is a finished download all the same, which the next screen finds.
    passTime(3601);
    serve("<html>");
    open();
    open();
    serve(catalogue("[]"), R"({"R":[{"id":8}]})");
    // No further screen is opened: 8 arrives through a tap on a chip of the screen already shown.
    tapAndSettle(chip("For You"));
    EXPECT_EQ(listed(), (Ids{8}));

    for (const char* fault : {"static.load", "static.parse", "dynamic.parse"}) app.expectInternalError(fault);
}

TEST_F(CatalogueTest, ABadDynamicDocumentGoesUnnoticedByThePlayer) {
    writeFile(app.documentsFolder() + "content-dyn", R"({"GR":[{"id":2}]})");
    serve(catalogue(pictures(1, 2), R"("GR":[{"id":1}])"), "null");
    open();
    // The stored dynamic copy still overrides the fresh static GR, which would have listed 1.
    EXPECT_EQ(listed(), (Ids{2}));
    EXPECT_THAT(app.journal().events("error_ui"), IsEmpty());
    app.expectInternalError("library.main.dynamic.parse");
}

TEST_F(CatalogueTest, IsDownloadedAgainAfterAnHour) {
    const auto leaveFor = [&](int seconds) {
        app.enterBackground();
        passTime(seconds);
        app.enterForeground();
        settle();
    };
    serve(catalogue(R"([{"id":1,"vo":10}])"));
    open(kAllLibrary);
    serve(catalogue(R"([{"id":1,"vo":10},{"id":2,"vo":20}])"));
    leaveFor(3500);
    EXPECT_EQ(listed(), (Ids{1}));
    // The age counts from the download and not from the last return: 3500 + 101 = 3601 seconds,
    // just past the hour.
    leaveFor(101);
    EXPECT_EQ(listed(), (Ids{1, 2}));

    // A new screen also moves the line between new and old pictures.
    serve(catalogue(R"([{"id":2,"vo":20},{"id":3,"vo":30}])"));
    passTime(3601);
    open(kAllLibrary);
    // The previous screen had shown orders up to 20, so 20 is no longer new and 30 is.
    EXPECT_FALSE(entry(2).isNew);
    EXPECT_TRUE(entry(3).isNew);
}

TEST_F(CatalogueTest, ForYouWaitsForTheAnswerToARemovalAndDailyIsFilledAgain) {
    serve(catalogue("[]", R"("GR":[{"id":1},{"id":2}])", R"("D":[{"id":5,"d":"2020-01-01"}])"));
    server.answer("recommendation", 200, R"({"R":[{"id":3}]})");
    open("rubitint:///library?nt=d");
    tapAndSettle(part("btnLibrary"));

    server.stall("/imgs/c1g");
    tapAndSettle(*entry(1).iconNode);
    auto& preGame = *popup()->fGetComponent<LibraryPreGamePopup>();
    preGame.removeRecommendationConfirmed = true;
    preGame.close(false);
    // This has to be read before settle(), while the recommendation request is unanswered.
    // Afterwards the answer's 3 leads, 2 stays and the removed 1 is gone.
    EXPECT_THAT(listed(), IsEmpty());
    settle();
    EXPECT_EQ(listed(), (Ids{3, 2}));

    tapAndSettle(part("btnDaily"));
    EXPECT_EQ(listed(), (Ids{5}));
}

}  // namespace
