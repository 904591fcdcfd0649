/*
 * Watches the cards of the library grid while they are built, load their icons, lose them and get
 * them back. A card is judged by its live node: the texture bound to its shader, its spinner, its
 * failure sign and the pixels on the screen. The server's request counts show that cards out of
 * view cost nothing. Tests scroll or stall first and then step the app until the wanted cards are
 * ready.
 */
#include <algorithm>

#include "App/services/IconTextureTask.h"
#include "App/services/MapFile.h"
#include "App/services/PictureFiles.h"
#include "mod/engine/ProgramState.h"
#include "tests/App/library/LibraryFixture.h"
#include "tests/support/Containers.h"

namespace {

class CellsTest : public LibraryFixture {
protected:
    // The card must have been built before, as iconNode is null until its row first comes into
    // view.
    bool isWaiting(int64_t spid) { return partOf(*entry(spid).iconNode, "loading").isVisible(); }

    bool hasPicture(int64_t spid) {
        const auto* value = partOf(*entry(spid).iconNode, "icon-masked").programState()->uniform("u_textureContent");
        return std::get<FObjectWrapper<engine::Texture>>(*value)->pixelWidth() > 8;
    }

    void awaitPictures(std::initializer_list<int64_t> spids) {
        for (const int64_t spid : spids) {
            // A failed ASSERT leaves only this helper. The calling test runs on, so the spid is
            // printed to tell which card was late.
            ASSERT_TRUE(app.stepUntil([&] { return hasPicture(spid) && !isWaiting(spid); })) << spid;
        }
        app.step();
    }

    int colorfulPixels(int64_t spid) {
        const engine::Vec2 centre = Harness::centreOf(*entry(spid).iconNode);
        const auto isColorful = [](engine::Color3B c) {
            // A pixel has colour if its channels lie more than 40 apart: (200,150,150) counts,
            // (200,170,170) is still grey. The sum is an int, so a bright minimum does not wrap
            // around.
            return std::max({c.r, c.g, c.b}) > std::min({c.r, c.g, c.b}) + 40;
        };
        return app.screenshot().count({centre.x - 30, centre.y - 30, 60, 60}, testing::Truly(isColorful));
    }
};

TEST_F(CellsTest, OnlyRowsInViewAreBuiltAndLoadedAndOnlyPaintedCardsHaveColour) {
    // A completed picture, whose completion could not remove the progress of an earlier colouring.
    MapFile::writeProgress(PictureFiles::progressThumbnail(install(2, 1)), filledImage(128, 128, 1, 0));
    serve(R"({"GR":)" + pictures(1, 100) + '}');
    open();
    awaitPictures({1, 2, 6});
    EXPECT_EQ(colorfulPixels(1), 0);
    EXPECT_GT(colorfulPixels(2), 1000);
    // Three rows of two cards are in view. Picture 2 is installed and has its icon on disk, which
    // leaves 1, 3, 4, 5 and 6 to download.
    EXPECT_EQ(server.requests("/imgs/"), 5);
    EXPECT_FALSE(entry(7).iconNode);

    const engine::Node* firstCell = entry(1).iconNode;
    grid().scrollToEnd();
    awaitPictures({100});
    // The jump to the end builds no rows on its way.
    EXPECT_FALSE(entry(50).iconNode);
    grid().scrollToStart();
    EXPECT_EQ(entry(1).iconNode, firstCell);

    ASSERT_TRUE(app.stepUntil([&] { return !app.journal().events("icon_loaded").empty(); }));
    EXPECT_EQ(app.journal().eventValues("icon_loaded", "source").front(), "library.icon");
}

TEST_F(CellsTest, RowsThatWereScrolledPastNeitherLoadNorSpin) {
    serve(R"({"GR":)" + pictures(1, 400) + '}');
    server.stall("/imgs/");
    open();
    for (double position = 0; position < grid().contentLength(); position += 300) {
        grid().scrollToPosition(position, false);
    }
    grid().scrollToEnd();

    size_t spinning = 0;
    grid().mover()->enumerateChildren([&](engine::Node* node) {
        spinning += node->runningActionCount();
        return true;
    });
    // Three full rows give six spinners, and a partly visible fourth makes eight. Fewer than six
    // would mean that a card in view stands still.
    EXPECT_LE(spinning, 8u);
    EXPECT_GE(spinning, 6u);

    server.release();
    awaitPictures({400});
    EXPECT_LE(server.requests("/imgs/"), 3 + 8);
    grid().scrollToPosition(grid().contentLength() / 2, false);
    // Card 201 was passed with the rest, so its spinner had been stopped and must start again now
    // that it is seen.
    EXPECT_EQ(partOf(*entry(201).iconNode, "loading").runningActionCount(), 1u);
}

TEST_F(CellsTest, AMemoryWarningTakesUnseenIconsWhichComeBackWhenSeen) {
    install(1, 0.5);
    serve(catalogue(pictures(3, 40), R"("GR":[{"id":1},{"id":2},{"id":40}])"));
    open();
    awaitPictures({1, 2});
    tapAndSettle(chip("All Library"));
    awaitPictures({3});
    grid().scrollToEnd();
    awaitPictures({40});

    app.reportLowMemory();
    app.step(2);
    EXPECT_TRUE(hasPicture(40));
    EXPECT_FALSE(hasPicture(3));
    // The task has to let go of the texture as well. Resetting the card alone would free no
    // memory.
    EXPECT_FALSE(entry(3).iconTexture->task().contentTexture);

    grid().scrollToStart();
    awaitPictures({3});
    tapAndSettle(chip("For You"));
    awaitPictures({1, 2, 40});
}

TEST_F(CellsTest, AnIconThatFailsSaysSoAndIsTriedAgainWhenNextSeen) {
    server.answer(kStaticRequest, 200, R"({"GR":[{"id":1},{"id":2}]})");
    server.answer("/imgs/c1i", 500);
    server.answer("/imgs/c2i", 200, "no container");
    open();
    for (const int64_t spid : {1, 2}) {
        ASSERT_TRUE(app.stepUntil([&] { return !isWaiting(spid); }));
        EXPECT_TRUE(partOf(*entry(spid).iconNode, "sp-failed").isVisible());
    }

    // serve() answers for everything under /imgs/ again and so takes the place of the two faults.
    serve("{}");
    app.journal().clear();
    // Leaving the page and coming back makes the cards seen anew, which is what starts the second
    // try.
    tapAndSettle(part("btnOwn"));
    tapAndSettle(part("btnLibrary"));
    awaitPictures({1, 2});
    EXPECT_THAT(app.journal().events("internal_error"), testing::IsEmpty());
    EXPECT_FALSE(partOf(*entry(1).iconNode, "sp-failed").isVisible());
    app.expectInternalError("library.icon.download");
    app.expectInternalError("library.icon.texture");
}

}  // namespace
