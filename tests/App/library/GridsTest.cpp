/*
 * Checks what each grid of the library lists, in which order and with which marks, and how return
 * URLs lead back into it. A test first puts the player's state into the database and settings,
 * then serves a catalogue and opens the screen, because the grids are filled from both together.
 * Expected lists are exact, so a picture that should be filtered out fails the test as surely as
 * one that is lacking. The later tests turn to the layout on tablets, navigation and the rate
 * prompt.
 */
#include <set>

#include "App/game/BetweenScenesData.h"
#include "App/library/LibraryScrollLine.h"
#include "App/services/AppSettings.h"
#include "App/services/SettingKeys.h"
#include "tests/App/library/LibraryFixture.h"
#include "tests/support/Sql.h"

using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

namespace {

class GridsTest : public LibraryFixture {
protected:
    bool hasBadge(int64_t spid, const char* badge) { return partOf(*entry(spid).iconNode, badge).isVisible(); }

    // Finds the row by the address of its entry. Rows without cards, such as month headers, have
    // no line and are passed over. The search cannot come up empty, as entry() throws first for a
    // picture that is not in the shown grid.
    const FScrollCtrl::Item& rowOf(int64_t spid) {
        LibraryIconData* wanted = &entry(spid);
        return **std::ranges::find_if(grid().items(), [&](const FScrollCtrl::Item* item) {
            const LibraryScrollLine* line = LibraryScrollLine::of(*item);
            return line && line->icons.indexof(wanted) >= 0;
        });
    }
};

TEST_F(GridsTest, AllLibraryMarksNewAndCompletedPicturesAndCanHideTheFinished) {
    hub.picturesLastViewOrder = 100;
    install(3, 0.5);
    install(4, 1);
    markCompleted(5);
    serve(catalogue(R"([{"id":1,"vo":95},{"id":2,"vo":90},{"id":3,"vo":200},{"id":4,"vo":300},{"id":5,"vo":150}])",
                    R"("S":{"dnl":10})"));
    AppSettings::set(SettingKeys::isHideCompletedInLibrary, true);
    open();
    EXPECT_TRUE(showsEmptyMessage());
    tapAndSettle(chip("All Library"));

    EXPECT_FALSE(showsEmptyMessage());
    // Picture 4 is hidden because its installed copy has progress 1. Picture 5 is completed in the
    // history alone, and the setting leaves it in the list.
    EXPECT_EQ(listed(), (Ids{1, 2, 3, 5}));
    for (const int64_t spid : listed()) {
        // With the last view order 100 and dnl 10 the line lies at 90: 95 is above it and new, 90
        // itself is not. Pictures 3 and 5 are far above it, but one is begun and the other
        // completed.
        EXPECT_EQ(hasBadge(spid, "sp-new"), spid == 1) << spid;
        EXPECT_EQ(hasBadge(spid, "sp-completed"), spid == 5) << spid;
    }
    // The highest order among the listed pictures is stored, so the 300 of the hidden one does not
    // count. The value in memory stays at 100, or the badges would vanish while the screen is
    // still in use.
    EXPECT_EQ(AppSettings::get<int64_t>(SettingKeys::picturesLastViewOrder), 200);
    EXPECT_EQ(hub.picturesLastViewOrder, 100);
}

TEST_F(GridsTest, ForYouFiltersOnlyTheGlobalRecommendations) {
    markCompleted(1);
    markCompleted(3);
    runSql(hub.database, "INSERT INTO pictures_history_remove_recommendations (spid) VALUES (2), (4)");
    serve(R"({"R":[{"id":1},{"id":2}],"GR":[{"id":2},{"id":3},{"id":4},{"id":5},{"id":5}]})");
    open();
    // R is taken as it is, though 1 is completed and 2 was removed. From GR, 3 drops out as
    // completed and 4 as removed, 2 is there already, and the doubled 5 is listed once.
    EXPECT_EQ(listed(), (Ids{1, 2, 5}));
    EXPECT_EQ(entry(2).source, "recommendation");
    EXPECT_EQ(entry(5).source, "global_recommendation");
    EXPECT_TRUE(entry(5).recommended);
}

TEST_F(GridsTest, TheSandboxIsKeptUntilANewOneIsAskedFor) {
    markCompleted(1);
    AppSettings::set("sSandboxPictures", R"({"picids":[{"id":9},{"id":500},{"id":4}]})");
    serve(catalogue(pictures(1, 21)));
    open("rubitint:///library?nt=sbp");
    // The stored order is kept, and 500 is dropped because the catalogue has only 1 to 21.
    EXPECT_EQ(listed(), (Ids{9, 4}));
    ASSERT_THAT(rows("LibraryGenerateSandboxItem"), SizeIs(2));

    tapAndSettle(partOf(*rows("LibraryGenerateSandboxItem").back(), "btnGenerateNew"));
    const Ids drawn = listed();
    // Of 21 pictures one is completed, so exactly 20 can be drawn. The set would be smaller if any
    // came twice.
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), SizeIs(20));
    EXPECT_THAT(drawn, Not(testing::Contains(1)));
    open("rubitint:///library?nt=sbp");
    EXPECT_EQ(listed(), drawn);

    // One text does not parse and the other parses but holds an impossible id. Both lead to a
    // fresh draw.
    for (const char* damaged : {"{oops", R"({"picids":[{"id":0}]})"}) {
        AppSettings::set("sSandboxPictures", damaged);
        open("rubitint:///library?nt=sbp");
        EXPECT_THAT(listed(), SizeIs(20));
    }
    app.expectInternalError("_loadScrollSandboxAsIs", 1298);
    app.expectInternalError("_loadScrollSandboxAsIs", 1302);
}

TEST_F(GridsTest, DailyGroupsTheDaysThatHaveComeByMonth) {
    markCompleted(2);
    serve(catalogue("[]", "", R"("daily":[
        {"id":90,"day":"2099-01-01"}, {"id":1,"day":"2024-03-09"}, {"id":2,"day":"2024-03-02"},
        {"id":91,"day":"2024-13-01"}, {"id":92,"day":"2023-02-29"}, {"id":93,"day":"soon"}, {"id":94},
        {"id":3,"day":"2024-03-01"}, {"id":4,"day":"2024-02-29"}, {"id":5,"day":"2023-02-28"}])"));
    open();
    tapAndSettle(part("btnDaily"));

    // 90 lies in the future, 91 has a thirteenth month, 92 falls on a 29 February that 2023 did
    // not have, and 93 and 94 have no readable day. Picture 4 stays, as 2024 was a leap year.
    EXPECT_EQ(listed(), (Ids{1, 2, 3, 4, 5}));
    Texts headers;
    for (engine::Node* header : rows("LibraryDailyMonthName")) headers.push_back(textOf(*header, "label"));
    // Picture 2 is the one completed of three in March. The two Februaries belong to different
    // years and must not be merged.
    EXPECT_THAT(headers, ElementsAre("March 1/3", "February 0/1", "February 0/1"));
    // March ends with a half-empty row, which the next month must not fill up.
    EXPECT_NE(&rowOf(3), &rowOf(4));
    EXPECT_EQ(textOf(*entry(1).iconNode, "label-day"), "9");
}

TEST_F(GridsTest, OwnListsTheInstalledPicturesLatestFirst) {
    serve("{}");
    open();
    tapAndSettle(part("btnOwn"));
    EXPECT_TRUE(part("empty-Own").isVisible());
    tapAndSettle(part("btnEmptyOwn"));
    EXPECT_EQ(textOf(part("pages"), "lHeaderTitle"), "Library");

    for (const int spid : {0, 1, 2, 3}) install(spid, 0.5);
    runSql(hub.database, "UPDATE pictures SET lasttouch = CURRENT_TIMESTAMP WHERE spid = 2");
    library->navigate(Url("rubitint:///library?nt=op"));
    // Picture 2 was touched last. The others share one time from install(), and there the later
    // one leads. The picture with spid 0 is not listed.
    EXPECT_EQ(listed(), (Ids{2, 3, 1}));
    EXPECT_FALSE(part("empty-Own").isVisible());
}

TEST_F(GridsTest, ATabletHasAsManyColumnsAsFitAndAtLeastOne) {
    serve(R"({"GR":)" + pictures(1, 9) + '}');
    hub.isPadLayout = true;
    open();
    for (const auto& [width, columns] : {std::pair{638, 4}, {348, 2}, {120, 1}}) {
        app.resize({static_cast<float>(width), 700});
        app.step(2);
        // The row is looked up anew for every width, since a resize may lay the cards out in other
        // rows.
        EXPECT_EQ(LibraryScrollLine::of(rowOf(1))->icons.count, columns) << width;
        EXPECT_DOUBLE_EQ(rowOf(1).length(), double{grid().node->contentSize().width} / columns);
    }
}

TEST_F(GridsTest, EveryGridsReturnUrlLeadsBackToTheCard) {
    std::string daily;
    for (int id = 1; id <= 20; ++id) {
        // Only the first round opens the array. The closing bracket is added where the catalogue
        // is put together.
        daily += (id == 1 ? R"([{"d":"2024-03-01","id":)" : R"(,{"d":"2024-03-01","id":)") + std::to_string(id) + '}';
        install(id, 0.5);
    }
    const std::string all = pictures(1, 20);
    serve(catalogue(all, R"("GR":)" + all + R"(,"T":[{"id":7,"P":)" + all + "}]", R"("D":)" + daily + ']'));
    runSql(hub.database, "INSERT INTO player_tags (tagid, tag, state, sortorder) VALUES (7, 'Cats', 1, 1)");

    for (const auto& [query, source] : {std::pair{"nt=rp", "global_recommendation"},
                                        {"nt=sbp", "sandbox"},
                                        {"nt=lp", "library"},
                                        {"nt=lp&ct=7", "tag"},
                                        {"nt=lp&ct=8", "library"},
                                        {"nt=dp", "daily"},
                                        {"nt=op", "own"}}) {
        SCOPED_TRACE(query);
        open(std::string("rubitint:///library?") + query);
        // A copy, because the next open() replaces the screen that this entry belongs to. The
        // tenth card lies far enough down for the scroll position to matter.
        const LibraryIconData tapped = *entries().at(9);
        EXPECT_EQ(tapped.source, source);
        EXPECT_EQ(grid().scrollPosition(), 0);

        open(tapped.returnUrl.getUrl() + '?' + tapped.returnUrl.getQueryString());
        EXPECT_EQ(entry(tapped.spid).source, source);
        // The card's row ends up 8 units below the top edge of the grid.
        EXPECT_NEAR(grid().scrollPosition(), rowOf(tapped.spid).position() - 8, 0.01);
    }

    library->navigate(Url("rubitint:///play?nt=dp"));
    library->navigate(Url("rubitint:///library?nt=zz"));
    // The loop ended on Own. A URL for another path and one with an unknown page must both leave
    // it there.
    EXPECT_TRUE(part("rootOwn").isVisible());
}

TEST_F(GridsTest, TheRatePromptComesOnceAndPostponesTheNext) {
    serve("{}");
    for (const bool rates : {false, true}) {
        auto* data = new BetweenScenesData;
        data->showRate = true;
        data->completedCount = 5;
        open("", data);
        ASSERT_TRUE(popup());
        tapAndSettle(partOf(*popup(), rates ? "btnConfirm" : "btnLater"));
        EXPECT_FALSE(popup());
        // The next prompt is due ten completions on, 5 + 10 = 15, whichever button was tapped.
        EXPECT_EQ(AppSettings::get<int>(SettingKeys::AppNextRateCoutner), 15);
        EXPECT_EQ(AppSettings::get<bool>(SettingKeys::wasShowRate), rates);
        // The bool serves as the size: no call after "later", one after "rate".
        EXPECT_THAT(app.journal().calls("rateApp"), SizeIs(rates));
    }
    EXPECT_THAT(app.journal().eventValues("tap", "source"), ElementsAre("rate.later", "rate.rate"));
}

}  // namespace
