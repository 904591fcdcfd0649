/*
 * Follows the player's own tags from typing, suggestion or removal to the chips, the listed
 * pictures and the player_tags table. The constructor sets up two known tags, each with one
 * picture of its own, so the listing 70 or 80 tells at once which chip is selected. Tests that
 * need earlier choices insert them before open(). Tags are typed through the dialog and removed by
 * a long tap on the chip.
 */
#include "tests/App/library/LibraryFixture.h"
#include "tests/support/Sql.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TagsTest : public LibraryFixture {
protected:
    TagsTest() {
        // Starts from an empty list so that only these two titles can be matched.
        hub.tagsDB.tags.clear();
        hub.tagsDB.tags.add(new TagsDB::Tag(7, "Cats"));
        hub.tagsDB.tags.add(new TagsDB::Tag(8, "Été"));
        serve(catalogue(pictures(1, 2), R"("T":[{"id":7,"P":[{"id":70}]},{"id":8,"P":[{"id":80}]}])",
                        R"("ST":[{"id":7,"tag":"Cats","color":4278190335},{"id":8,"tag":"Été"}])"));
    }

    void type(const std::string& text) {
        // After an unknown text the dialog can already be open again, and a tap on the chip would
        // then be one too many.
        if (!app.isTagDialogOpen()) app.tap(chip("+"));
        app.typeTag(text);
        app.step();
        settle();
    }

    void longTap(const std::string& title) {
        // chip() scrolls the strip, so the point is taken after it. The finger then rests for 12
        // steps of 0.1, or 1.2 seconds.
        const engine::Vec2 point = Harness::centreOf(chip(title));
        app.touchDown(point);
        app.step(12, 0.1f);
        app.touchUp(point);
    }

    Texts playerChips() const {
        const Texts titles = chipTitles();
        // Skips the three fixed chips, For You, All Library and Sandbox. The one for adding has no
        // title and is not in the list.
        return {titles.begin() + 3, titles.end()};
    }

    Texts storedTags() {
        return selectAll(hub.database,
                         "tagid || ' ' || tag || ' ' || state || ' ' || sortorder "
                         "FROM player_tags ORDER BY tagid");
    }
};

TEST_F(TagsTest, ATagIsAddedRemovedAndAddedAgainAfterTheOthers) {
    open();
    type("cATS");
    EXPECT_EQ(listed(), (Ids{70}));
    EXPECT_EQ(server.requests("&tags=7&"), 1);
    // Letters beyond ASCII must match without regard to case as well.
    type("ÉTÉ");
    EXPECT_THAT(playerChips(), ElementsAre("Cats", "Été"));

    longTap("Cats");
    tapAndSettle(partOf(*popup(), "btnRemove"));
    EXPECT_EQ(listed(), (Ids{80}));
    // A removed tag keeps its row and changes its state to 2. Added again, it goes to the end and
    // does not return to its old place.
    EXPECT_THAT(storedTags(), ElementsAre("7 Cats 2 1", "8 Été 1 2"));

    type("Cats");
    open("rubitint:///library?nt=lp&ct=7");
    EXPECT_THAT(playerChips(), ElementsAre("Été", "Cats"));
    longTap("Cats");
    tapAndSettle(partOf(*popup(), "btnRemove"));
    // The removed tag was the selected one, and the selection falls back to All Library.
    EXPECT_EQ(listed(), (Ids{1, 2}));
}

TEST_F(TagsTest, AShownTagIsSelectedOrRenamedButNeverDoubled) {
    runSql(
        hub.database,
        "INSERT INTO player_tags (tagid, tag, state, sortorder) VALUES (7, 'Little kittens', 1, 1), (8, 'Été', 3, 2)");
    open();
    type("Été");
    EXPECT_EQ(listed(), (Ids{80}));
    type("Cats");
    EXPECT_EQ(listed(), (Ids{70}));
    EXPECT_THAT(playerChips(), ElementsAre("Cats", "Été"));
    // The stored title follows the known tag with the same id, while state and order stay as they
    // were. Été keeps its 3 although it was typed again.
    EXPECT_THAT(storedTags(), ElementsAre("7 Cats 1 1", "8 Été 3 2"));
}

TEST_F(TagsTest, AnUnknownTextIsExplainedAndCanBeTypedAgain) {
    open();
    // The trailing space is enough to miss, and so is the shorter "Cat" below: the whole title
    // must match.
    type("Cats ");
    tapAndSettle(partOf(*popup(), "btnConfirm"));
    ASSERT_TRUE(app.isTagDialogOpen());
    type("Cat");
    tapAndSettle(partOf(*popup(), "btnLater"));

    EXPECT_THAT(playerChips(), IsEmpty());
    // "library.tag.add" comes once, since the second text went into the dialog that the first
    // answer had reopened.
    EXPECT_THAT(app.journal().eventValues("tap", "source"),
                ElementsAre("library.tag.add", "library.tag.add.notfound.another", "library.tag.add.notfound.cancel"));
}

TEST_F(TagsTest, ASuggestionIsOfferedUntilItHasBeenTaken) {
    runSql(hub.database, "INSERT INTO player_tags (tagid, tag, state, sortorder) VALUES (8, 'Été', 2, 1)");
    open("rubitint:///library?nt=lp");
    const auto& offers = partOf<FScrollCtrl>(*rows("LibrarySuggestionTags").at(0), "scroll").items();
    ASSERT_EQ(offers.count, 3);
    engine::Node& offer = *offers[1]->node();
    // The colour is read as RGBA: 4278190335 is 0xFF0000FF, which is full red and opaque.
    EXPECT_THAT(partOf(offer, "title").color(), IsColor(255, 0, 0));

    tapAndSettle(partOf(offer, "btn"));
    EXPECT_EQ(listed(), (Ids{70}));
    tapAndSettle(chip("All Library"));
    EXPECT_THAT(rows("LibrarySuggestionTags"), IsEmpty());
}

TEST_F(TagsTest, TheRemovalBubbleIsOnlyForPlayerTagsStaysOnTheScreenAndGoesWithAResize) {
    runSql(hub.database, "INSERT INTO player_tags (tagid, tag, state, sortorder) VALUES (7, 'Cats', 1, 1)");
    open();
    longTap("Sandbox");
    EXPECT_FALSE(popup());

    longTap("Cats");
    ASSERT_TRUE(popup());
    // The window stops 60 units short of the right edge, while its pointer still aims at the
    // middle of the chip.
    EXPECT_EQ(partOf(*popup(), "window-scale").position().x, 320 - 60);
    EXPECT_NEAR(Harness::centreOf(partOf(*popup(), "anchorPointer")).x, Harness::centreOf(chip("Cats")).x, 0.01);
    app.resize({568, 320});
    app.step(3);
    EXPECT_FALSE(popup());
}

}  // namespace
