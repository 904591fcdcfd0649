/*
 * Builds widgets from prefab text and checks what they draw and how they answer a touch. The
 * fixture registers the widgets' properties managers with the player, then open() makes an
 * instance of the text and puts it on screen as a window. The tests find nodes in the returned
 * tree by name, change them or touch them, step the app and read pixels or node state.
 */
#include "App/widgets/MaskedSprite.h"
#include "App/widgets/Pie.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/Switcher.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/FWindow.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"

using engine::Node;
using engine::Vec2;

namespace {

class WidgetPrefabs : public PlayerTest {
protected:
    // The managers must be registered before open() is called, since the prefabs name these
    // widgets' class ids and properties.
    WidgetPrefabs() {
        addGreenTexture();
        player.registerPropertiesManager(&MaskedSprite::FEPropertiesManagerObject::shared);
        player.registerPropertiesManager(&Pie::FEPropertiesManagerObject::shared);
        player.registerPropertiesManager(&Switcher::FEPropertiesManagerObject::shared);
    }

    /// Opens an instance of the prefab text as the only window of a new scene.
    Node& open(std::string_view prefab) {
        Node* root = addPrefab("opened", prefab)->create();
        FScene* scene = FScene::create();
        scene->windowsManager.open(root->fRequireComponent<FWindow>(), false);
        engine::Director::shared().replaceScene(scene);
        app.step(2);
        return *root;
    }
};

TEST_F(WidgetPrefabs, AMaskedSpriteFeedsItsShaderAndAPieDrawsItsTexture) {
    // Added before open(), because the prefab refers to it by name. It paints red where the first
    // coordinate is at least 0.5 and green where the second is, so each pixel tells which place
    // the sprite gave it.
    addAsset("mask", "shader", R"(
        { attribute vec4 a_position; attribute vec2 a_texCoord1; uniform mat4 u_MVPMatrix; varying vec2 v_place;
          void main() { gl_Position = u_MVPMatrix * a_position; v_place = a_texCoord1; } }
        { varying vec2 v_place; void main() { gl_FragColor = vec4(step(0.5, v_place), 0.0, 1.0); } })");
    Node& root = open(R"({"children": [
        {"classguid": "1111-0000-MaskedSprite", "nodeguid": "masked", "properties": {
            "vexi7-0000-classNode": {"ContentSize": {"x": 40, "y": 40}, "shader": "mask"},
            "vexi7-0000-classSprite": {"SpriteFrame": "green"}}},
        {"classguid": "vexi7-0000-classNode", "nodeguid": "pie", "name": "pie",
         "components": [{"classguid": "1111-0000-Pie"}], "properties": {
            "vexi7-0000-classNode": {"Position": {"x": 60}, "ContentSize": {"x": 40, "y": 40}},
            "1111-0000-Pie": {"texture": "green"}}}]})");
    partOf<Pie>(root, "pie").setPieAngle(90);

    const Screenshot frame = app.nextFrame();
    // The second coordinate runs downwards while points run upwards: (30, 30) of 40 gives (0.75,
    // 0.25), which is red alone, and (10, 10) gives (0.25, 0.75), which is green alone.
    EXPECT_THAT(frame.at({30, 30}), IsColor(255, 0, 0));
    EXPECT_THAT(frame.at({10, 10}), IsColor(0, 255, 0));
    // A quarter of the pie is its upper right 20 x 20 points, 400 pixels. The same count over the
    // whole pie shows that the other three quarters stay empty.
    EXPECT_EQ(frame.count({80, 20, 20, 20}, IsColor(0, 255, 0)), 400);
    EXPECT_EQ(frame.count({60, 0, 40, 40}, IsColor(0, 255, 0)), 400);
}

TEST_F(WidgetPrefabs, ASwitcherSlidesOverAndTellsOnlyOfThePlayersFlips) {
    Node& root = open(R"({"children": [
        {"classguid": "vexi7-0000-classNode", "nodeguid": "switch", "name": "switch",
         "components": [{"classguid": "1111-0000-Switcher"}], "properties": {
            "vexi7-0000-classNode": {"ContentSize": {"x": 104, "y": 54}},
            "1111-0000-Switcher": {"spriteOn": "on", "spriteOff": "off", "spriteHandler": "handle"}},
         "children": [{"classguid": "vexi7-0000-classNode", "nodeguid": "off", "name": "off"},
                      {"classguid": "vexi7-0000-classNode", "nodeguid": "on", "name": "on"},
                      {"classguid": "vexi7-0000-classNode", "nodeguid": "handle", "name": "handle"}]}]})");
    const Node &on = partOf(root, "on"), &off = partOf(root, "off"), &handle = partOf(root, "handle");
    Switcher& switcher = partOf<Switcher>(root, "switch");
    std::vector<bool> heard;
    switcher.listener = [&](bool isOn) { heard.push_back(isOn); };

    // Takes effect without a step, and must not reach the listener: `heard` holds only the flip by
    // touch in the end.
    switcher.setOn(false, true);
    EXPECT_FALSE(on.isVisible());
    // The handle rests 32 points from either end, at half the height of 54: x is 32 when off and
    // 104 - 32 = 72 when on.
    EXPECT_EQ(handle.position(), Vec2(32, 27));

    app.touchDown({50, 25});
    app.touchUp({50, 25});
    // Halfway through the cross-fade: both sprites are at about 128 of 255 after 0.1 s. The
    // further 0.2 s below take it past its end.
    app.step(1, 0.1f);
    EXPECT_TRUE(on.isVisible());
    EXPECT_NEAR(on.opacity(), 128, 1);
    EXPECT_NEAR(off.opacity(), 128, 1);
    app.stepFor(0.2f);
    EXPECT_EQ(handle.position(), Vec2(72, 27));
    EXPECT_EQ(off.opacity(), 0);
    EXPECT_THAT(heard, testing::ElementsAre(true));
}

}  // namespace
