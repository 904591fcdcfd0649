/*
 * Drives the game screen by touch over the three-band picture and compares what it shows, counts
 * and journals. The fixture installs the picture afresh for each test; tests that change settings
 * or an experiment open it again, so that a new game starts with them. Expected numbers follow
 * from the bands, 4800 red, 3200 green and 1600 blue pixels, and from a brush of radius 8 when
 * rubbing.
 */
#include "App/services/ABTest.h"
#include "mod/ftarvo/FWindowsManager.h"
#include "tests/App/game/BandsPicture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class Painting : public testing::Test {
protected:
    engine::Color3B shownAt(GamePlayer::Pixel pixel) { return app.screenshot().at(player.pointOf(pixel)); }
    void settle() { app.step(6, 0.1f); }

    /// How much lighter the lightest of a run of pixels is than the darkest: stripes show as contrast.
    int contrastAround(GamePlayer::Pixel pixel) {
        // One shot serves all 13 samples, so they show the same frame. The offsets are screen
        // units, and an even area gives 0.
        const Screenshot shot = app.screenshot();
        std::vector<int> shades;
        for (int dx = -6; dx <= 6; ++dx) shades.push_back(shot.at(player.pointOf(pixel) + engine::Vec2(dx, 0)).g);
        return std::ranges::max(shades) - std::ranges::min(shades);
    }

    // The player is made from the app, so the app has to be declared first.
    Harness app{kSmallPhone};
    GamePlayer player = Bands::install(app);
};

TEST_F(Painting, ThePaletteListsLargerColoursFirstAndAnUnusedOneAsDone) {
    std::vector<int> positions;
    for (const auto* item : player.game().colorItems()) positions.push_back(item->listPosition);
    // In the palette's order: blue with 1600 pixels is third, red with 4800 first, green with 3200
    // second and the unused colour last.
    EXPECT_THAT(positions, ElementsAre(2, 0, 1, 3));
    EXPECT_EQ(player.game().activeColor(), Bands::Red);
    EXPECT_TRUE(player.item(Bands::Unused).node->prefabChildByName("sCompleted")->isVisible());
    EXPECT_THAT(app.journal().events("game_color_completed"), IsEmpty());
    EXPECT_FALSE(player.part("btnDescription").isVisible());
}

TEST_F(Painting, PaintShowsInTheNextFrameAndSettlesWhileTheRestStaysHighlighted) {
    app.touchDown(player.pointOf({10, 20}));
    app.touchMove(player.pointOf({80, 20}));
    app.step();
    // Fresh paint is near its colour but does not match it closely yet.
    EXPECT_THAT(shownAt({30, 20}), IsColor(200, 0, 0, 60));
    EXPECT_THAT(shownAt({30, 20}), Not(IsColor(200, 0, 0)));
    app.touchUp(player.pointOf({80, 20}));
    app.step(15, 0.1f);
    EXPECT_THAT(shownAt({30, 20}), IsColor(200, 0, 0));
    EXPECT_THAT(shownAt({75, 20}), IsColor(215, 215, 215, 15)) << "another colour under the brush";
    EXPECT_GT(contrastAround({30, 60}), 20);
    EXPECT_EQ(contrastAround({80, 60}), 0);

    player.chooseColor(Bands::Green);
    EXPECT_EQ(contrastAround({30, 60}), 0);
    EXPECT_GT(contrastAround({80, 60}), 20);

    app.touchDown(player.pointOf({70, 60}));
    app.touchMove(player.pointOf({90, 60}));
    app.step();
    EXPECT_THAT(shownAt({30, 20}), IsColor(200, 0, 0)) << "settled paint does not get wet again";
}

TEST_F(Painting, AColourCompletesAt98PercentAndEndsTheRubThatDidIt) {
    constexpr int kBluePixels = 20 * 80;
    player.chooseColor(Bands::Blue);
    // Leaves the last column, which is 5 % of the colour.
    player.rub({{110, -10}, {110, 90}, {105, 90}, {105, -10}});
    // The brush covers columns 102 to 118 at 110, and 97 to 113 at 105. Going 10 rows past both
    // ends gives the first and last row its full width too.
    ASSERT_EQ(player.paintedPixels(), kBluePixels - 80);

    app.touchDown(player.pointOf({119, -20}));
    app.touchMove(player.pointOf({119, 38}));
    // At row 38 the disc reaches row 46, so 33 of the last 80 pixels are left, 2.06 % of 1600. One
    // row further 32 are left, exactly 2 %, and the colour completes with the rest filled in.
    EXPECT_EQ(player.paintedPixels(), kBluePixels - 33);
    EXPECT_EQ(player.game().activeColor(), Bands::Blue);
    app.touchMove(player.pointOf({119, 39}));
    EXPECT_EQ(player.paintedPixels(), kBluePixels);
    EXPECT_EQ(player.game().activeColor(), Bands::Red) << "round the end of the row, past the unused colour";
    EXPECT_THAT(app.journal().eventValues("game_color_completed", "ind"), ElementsAre("0"));

    // The finger is still down and crosses red, the new active colour, but paints nothing.
    app.touchMove(player.pointOf({10, 40}));
    app.touchUp(player.pointOf({10, 40}));
    settle();
    EXPECT_EQ(player.paintedPixels(), kBluePixels);
    // The brush got no further than row 47, so only the completion can have painted this pixel.
    EXPECT_THAT(shownAt({119, 70}), IsColor(0, 0, 200));
    EXPECT_EQ(Bands::reopen(app).paintedPixels(), kBluePixels) << "the stroke was saved";
}

TEST_F(Painting, WithOtherSettingsAFingerPansUnlessItRestsFirstAndTheHighlightPulses) {
    AppSettings::set("isNewHold", false);
    AppSettings::set("isMoveBoardByLongTap", true);
    AppUtils::shared->oldAlphaAnimation = false;
    GamePlayer other = Bands::reopen(app);
    const Screenshot before = app.screenshot();
    app.step(5, 0.1f);
    EXPECT_GT(app.screenshot().differenceFrom(before, 10), 1000);

    const engine::Vec2 home = other.game().camera().pose().position;
    // A finger that moves at once drags the picture. Map rows count downwards and positions
    // upwards, so y falls.
    other.rub({{30, 10}, {30, 20}});
    EXPECT_LT(other.game().camera().pose().position.y, home.y);
    EXPECT_EQ(other.paintedPixels(), 0);

    app.touchDown(other.pointOf({30, 10}));
    // The same movement paints once the finger has rested for 0.6 s.
    settle();
    app.touchMove(other.pointOf({30, 20}));
    app.touchUp(other.pointOf({30, 20}));
    const int64_t painted = other.paintedPixels();
    EXPECT_GT(painted, 0);
    EXPECT_EQ(Bands::reopen(app).paintedPixels(), painted);
}

TEST_F(Painting, TheReplayFollowsTheOrderOfColouring) {
    for (const int color : {Bands::Blue, Bands::Green, Bands::Red}) {
        player.chooseColor(color);
        player.rubActiveColor();
    }
    ASSERT_TRUE(player.game().isCompleted());
    EXPECT_FALSE(player.part("btnHelp").isVisible());
    player.waitForReplay();
    const auto isPaper = IsColor(245, 245, 245, 20);

    // The shots fall between colours: after 2 s blue is there and green is not, and after 3.2 s
    // more green is there and red is not.
    app.step(5, 0.4f);
    EXPECT_THAT(shownAt({110, 40}), IsColor(0, 0, 200));
    EXPECT_THAT(shownAt({80, 70}), isPaper);
    app.step(8, 0.4f);
    EXPECT_THAT(shownAt({80, 70}), IsColor(0, 200, 0));
    EXPECT_THAT(shownAt({30, 70}), isPaper);

    // The first tap ends the replay with everything shown. The second starts it over, so even
    // blue, which was painted first, is paper again.
    player.tapButton("btnCompletedAnimate");
    EXPECT_THAT(shownAt({30, 78}), IsColor(200, 0, 0));
    player.tapButton("btnCompletedAnimate");
    EXPECT_THAT(shownAt({110, 40}), isPaper);
}

TEST_F(Painting, HelpZoomsOnTheNearestUnpaintedPixelAndUnzoomComesBack) {
    const GameCamera& camera = player.game().camera();
    app.resize({200, 300});
    app.step();
    player.chooseColor(Bands::Green);
    player.tapButton("btnHelp");
    settle();
    EXPECT_EQ(camera.pose().scale, 2);
    // The map's centre is (60, 40), so the nearest green pixel is at the band's left edge. From
    // there the nearest blue one is at column 100 of the same row.
    EXPECT_NEAR(camera.centredSpot().x * Bands::kWidth, 60, 0.01);

    player.chooseColor(Bands::Blue);
    player.tapButton("btnHelp");
    settle();
    EXPECT_NEAR(camera.centredSpot().x * Bands::kWidth, 100, 0.01);
    EXPECT_NEAR(camera.centredSpot().y * Bands::kHeight, 40, 0.01);

    // The unused colour has nothing left to find, so blue ends up active. This tap still counts as
    // the third help.
    player.chooseColor(Bands::Unused);
    player.tapButton("btnHelp");
    EXPECT_EQ(player.game().activeColor(), Bands::Blue);

    player.tapButton("btnUnZoom");
    settle();
    EXPECT_EQ(camera.pose().position, camera.fitted().position);
    EXPECT_EQ(camera.pose().scale, camera.fitted().scale);

    player.leave();
    const Json::Value back = app.journal().events("game_tap_back").at(0);
    EXPECT_EQ(back["helped_count"].asInt(), 3);
    EXPECT_EQ(back["zoomed_count"].asInt(), 1);
}

TEST_F(Painting, LockedHelpCostsOneVideoForGood) {
    ABTest::get(ABTest::kRewardedHelp).set("on", true, "test");
    GamePlayer locked = Bands::reopen(app);
    const auto& windows = locked.game().pWindowsManager->windows();
    const auto tapOnTop = [&](const char* button) {
        // The top window is looked up at each call, since the taps open and close windows.
        app.tap(*windows[windows.count - 1]->node->prefabChildByName(button));
        settle();
    };

    locked.tapButton("btnHelp");
    settle();
    tapOnTop("btnPlayVideo");
    EXPECT_THAT(app.journal().eventValues("error_ui", "source"), ElementsAre("game.helppopup.playvideo.failed"));
    // This closes the message about the failed video, and the popup that offers the video is on
    // top again.
    tapOnTop("btnClose");
    EXPECT_THAT(storedValues("spid FROM pictures_unlocked"), Not(Contains("777")));

    app.setAdverts(false, true);
    tapOnTop("btnPlayVideo");
    EXPECT_EQ(windows.count, 1);
    // The event stands for help that was given, not for a tap on the locked button. From here on
    // help works without a video, in this game and in one opened later.
    EXPECT_THAT(app.journal().events("game_tap_help"), IsEmpty());
    locked.tapButton("btnHelp");
    Bands::reopen(app).tapButton("btnHelp");
    EXPECT_EQ(app.journal().events("game_tap_help").size(), 2u);
}

TEST_F(Painting, NothingCoversThePictureOrTheUnsafeEdgesOnAnyScreen) {
    const auto boxOf = [](const engine::Node& node) {
        return std::pair(node.toWorldSpace({0, 0}),
                         node.toWorldSpace({node.contentSize().width, node.contentSize().height}));
    };
    constexpr float kInset = 20;
    app.setSafeInsets({kInset, kInset, kInset, kInset});
    for (const engine::Size size : {engine::Size{568, 320}, {320, 568}, {768, 1024}, {1024, 768}}) {
        app.resize(size);
        app.step(2);
        const auto [viewLow, viewHigh] = boxOf(player.part("zoomNode"));
        for (const char* name : {"btnBack", "btnHelp", "btnUnZoom", "btnDescription", "scrollColors"}) {
            const auto [low, high] = boxOf(player.part(name));
            // Two boxes are apart if one ends before the other begins on either axis. Touching
            // edges are allowed.
            EXPECT_TRUE(high.x <= viewLow.x || low.x >= viewHigh.x || high.y <= viewLow.y || low.y >= viewHigh.y)
                << name << " at " << size.width;
            EXPECT_GE(std::min({low.x, low.y, size.width - high.x, size.height - high.y}), kInset) << name;
        }
        const auto [low, high] = boxOf(player.game().camera().content());
        // The picture fills the tighter axis, so only the smaller margin is fixed at 20; the other
        // depends on the screen's shape.
        EXPECT_NEAR(std::min(low.x - viewLow.x, low.y - viewLow.y), 20, 0.01) << size.width;
    }
}

}  // namespace
