/*
 * Drives widgets and popups made in code, without prefab text of the tests' own, and checks their
 * pixels, vertices, actions and windows. The fixture starts an app, makes the UI font and opens an
 * empty window, over which the popup tests open theirs. Animations advance only as the tests step
 * the app, so each check looks at a chosen moment.
 */
#include <gmock/gmock.h>

#include "App/services/AppUtils.h"
#include "App/widgets/MaskedSprite.h"
#include "App/widgets/Pie.h"
#include "App/widgets/Popups.h"
#include "App/widgets/ScreenFonts.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/font/FLabel.h"
#include "tests/support/Harness.h"

using engine::Node;
using engine::Vec2;

namespace {

/// A started app on an empty screen of the smallest size.
class Widgets : public testing::Test {
protected:
    Widgets() {
        app.step(2);
        font = createScreenFont(createScreenAtlas(), false, {"UI"});
        FScene* scene = FScene::create();
        windows = &scene->windowsManager;
        windows->open(Node::create()->fRequireComponent<FWindow>(), false);
        engine::Director::shared().replaceScene(scene);
        app.step();
    }

    static engine::SpriteFrame* frameOf(const std::string& name) {
        return FEPlayer::shared.getAssetByName<FEPlayerAssetTexture>(name, true)->getSpriteFrame();
    }

    // Declared before the font, so that it is built first and the font wrapper is released while
    // the app still exists.
    Harness app{{.size = {320, 568}, .scale = 2, .consented = false}};
    FObjectWrapper<FFont> font;
    FWindowsManager* windows = nullptr;
};

TEST_F(Widgets, APieGrowsClockwiseFromTheTop) {
    Node* node = Node::create();
    node->setContentSize({100, 100});
    node->setColor({255, 0, 0});
    app.scene().addChild(node);
    Pie* pie = node->fRequireComponent<Pie>();
    pie->texture = frameOf("disc");

    for (const float angle : {0.0f, 30.0f, 90.0f, 200.0f, 300.0f, 340.0f, 360.0f}) {
        pie->setPieAngle(angle);
        app.step();
        const Screenshot frame = app.screenshot();
        // The probes stand at 5, 35, 65 and so on to 335 degrees, at least 5 away from each tested
        // angle, so none falls on the edge of the pie. At 90 degrees, the probes at 5, 35 and 65
        // are red and the one at 95 is white.
        for (float probe = 5; probe < 360; probe += 30) {
            // Sine for x and cosine for y make a clock's angle: 0 points up and 90 to the right.
            // The radius of 40 stays within the disc's 50.
            const Vec2 point = Vec2(50) + 40.0f * Vec2(std::sin(probe * M_PI / 180), std::cos(probe * M_PI / 180));
            EXPECT_THAT(frame.at(point), probe < angle ? IsColor(255, 0, 0) : IsColor(255, 255, 255))
                << probe << " of " << angle;
        }
    }
}

TEST_F(Widgets, AMaskedSpriteSpansItsContentHoweverItIsSliced) {
    MaskedSprite* sprite = MaskedSprite::create();
    sprite->setSpriteFrame(frameOf("round-24"));
    sprite->setCenterRectNormalized({0.4f, 0.4f, 0.2f, 0.2f});
    sprite->setContentSize({200, 100});
    // Three by three slices with four vertices each.
    ASSERT_EQ(sprite->vertices().size(), 9 * 4);
    for (const engine::Vertex& vertex : sprite->vertices()) {
        // The second coordinates follow the place in the whole content, not the slice: x = 50 of
        // 200 gives 0.25, and the top edge, y = 100, gives 0.
        EXPECT_FLOAT_EQ(vertex.texCoord1.x, vertex.position.x / 200);
        EXPECT_NEAR(vertex.texCoord1.y, 1 - vertex.position.y / 100, 1e-6);
    }
}

TEST_F(Widgets, TheSpinnerTurnsOnceHoweverOftenItIsStarted) {
    Node* spinner = Node::create();
    app.scene().addChild(spinner);
    AppUtils::animateLoading(spinner, true);
    AppUtils::animateLoading(spinner, true);
    app.step(3, 0.01f);
    EXPECT_EQ(spinner->runningActionCount(), 1);
    // Three steps of 0.01 s at 45 degrees a second make 1.35 degrees; a second action running
    // alongside would double that.
    EXPECT_NEAR(spinner->rotation(), 0.03 * 45, 1e-3);
    AppUtils::animateLoading(spinner, false);
    EXPECT_EQ(spinner->runningActionCount(), 0);
    EXPECT_FALSE(spinner->isVisible());
}

TEST_F(Widgets, TheErrorPopupIsLoggedDimsTheScreenAndCloses) {
    AppUtils::showErrorPopup(windows, "some.source", "404", "Download failed.");
    EXPECT_THAT(app.journal().eventValues("error_ui", "error_str"), testing::ElementsAre("404"));
    Node& popup = *windows->windows()[1]->node;
    app.step(9);
    // At opacity 75 a white screen could get no darker than 255 - 75 = 180, so the 117 read below
    // shows that the dimming is still under way here.
    EXPECT_NEAR(partOf(popup, "window-color").displayedOpacity(), 75, 1);
    EXPECT_GT(partOf(popup, "window-scale").scaleX(), 1);
    app.stepFor(0.2f);
    EXPECT_THAT(app.screenshot().at({5, 5}), IsColor(117, 116, 130));

    app.tap(partOf(popup, "btnClose"));
    app.stepFor(0.4f);
    // What remains is the fixture's empty window.
    EXPECT_EQ(windows->windows().count, 1);
}

TEST_F(Widgets, AConfirmationGrowsWithItsTextAndGivesOneAnswer) {
    std::string answers;
    const auto ask = [&](const std::string& message, const std::string& button) {
        Node& popup =
            *showConfirmPopup(*windows, {message, "Yes", "No", [&] { answers += 'y'; }, [&] { answers += 'n'; }}).node;
        app.stepFor(0.4f);
        const engine::Size card = partOf(popup, "window-scale").contentSize();
        EXPECT_LT(partOf(popup, "label-message").contentSize().width, card.width);
        app.tap(partOf(popup, button));
        // The second tap lands while the popup is on its way out and must add no second letter to
        // `answers`.
        app.tap(partOf(popup, button));
        app.stepFor(0.4f);
        return card.height;
    };
    const float low = ask("Sure?", "btnConfirm");
    // The long message has to wrap, which must make the card more than 20 points higher than the
    // short one did.
    EXPECT_GT(ask("Do you dislike this picture and would to remove it from recommendations?", "btnLater"), low + 20);
    EXPECT_EQ(answers, "yn");
    EXPECT_EQ(windows->windows().count, 1);
}

}  // namespace
