/*
 * Presses simulated fingers on two buttons and reads what follows from the shared log, from
 * isPressed(), and from the opacity or scale of the nodes. Steps of the app move time on, so long
 * taps and scale animations are pinned to frame counts. takeLog() empties the log between the
 * stages of a test, while a check of `log` itself leaves the entries in place.
 */
#include "mod/engine/Sprite.h"
#include "mod/ftarvo/FSpriteButton.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"
#include "tests/mod/ftarvo/controls/ControlsTest.h"

namespace {

constexpr Vec2 kInside{50, 50};
// The buttons span x from 0 to 100 and from 200 to 300, so 150 lies in the gap and hits neither.
constexpr Vec2 kOutside{150, 50};
constexpr Vec2 kOnOther{250, 50};

class Button : public ControlsTest {
protected:
    FButtonPerformer* button = addButton(screen, {0, 0, 100, 100}, "click");
    FButtonPerformer* other = addButton(screen, {200, 0, 100, 100}, "other click");
    FSpriteButton* look = button->node->fRequireComponent<FSpriteButton>();
};

TEST_F(Button, ClicksOnlyWhenTheFingerLiftsOnIt) {
    app.touchDown(kInside);
    EXPECT_EQ(button->node->opacity(), 128);
    app.touchMove(kOutside);
    EXPECT_EQ(button->node->opacity(), 255);
    app.touchMove(kInside);
    EXPECT_EQ(button->node->opacity(), 128);
    app.touchUp(kInside);
    EXPECT_THAT(takeLog(), ElementsAre("click"));

    // Neither a lift outside nor a cancel may click, even though the cancelled finger is still
    // inside.
    app.drag(kInside, kOutside);
    app.touchDown(kInside);
    app.touchCancel(kInside);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(button->node->opacity(), 255);
}

TEST_F(Button, FurtherFingersChangeNothing) {
    app.touchDown(kInside, 0);
    app.touchDown(kOnOther, 1);
    app.touchUp(kOnOther, 1);
    app.touchDown(kInside, 1);
    app.touchMove(kOutside, 1);
    app.touchUp(kOutside, 1);
    EXPECT_TRUE(button->isPressed());

    // This finger lands while the first still holds the button, so its own lift after the click
    // must not add a second entry.
    app.touchDown(kInside, 1);
    app.touchUp(kInside, 0);
    app.touchMove(kInside + Vec2(1, 1), 1);
    app.touchUp(kInside, 1);
    EXPECT_THAT(log, ElementsAre("click"));
}

TEST_F(Button, ALongTapFiresOnceAndEndsEveryTouch) {
    loadKeys(button, R"({"isEnableLongTap": true})");
    button->onLongTap = note("long tap");
    app.tap(kInside);
    app.stepFor(1);
    EXPECT_THAT(takeLog(), ElementsAre("click"));

    app.touchDown(kInside);
    // The long tap is due on the 42nd frame: 41 steps leave the log empty and the next one fires
    // it. Firing drops the touch, so the later lift logs no click.
    app.step(41);
    EXPECT_THAT(log, IsEmpty());
    app.step();
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(FTouchProcessorLayer::activeTouchProcessor()->activePerformers().isEmpty());
    app.stepFor(1);
    app.touchUp(kInside);
    app.tap(kInside);
    EXPECT_THAT(log, ElementsAre("long tap", "click"));
}

TEST_F(Button, ItsCallbacksMayDestroyIt) {
    const auto destroy = [this](FButtonPerformer* self) {
        self->node->removeFromParent();
        self->onClick = self->onLongTap = nullptr;
        log.push_back(self->node->parent() ? "still there" : "removed");
    };
    button->onClick = other->onLongTap = destroy;
    other->isEnableLongTap = true;
    app.tap(kInside);
    app.drag(kOnOther, kOnOther, 1);
    EXPECT_THAT(log, ElementsAre("removed", "removed"));
}

TEST_F(Button, ShrinksUnderTheFingerAndSpringsBack) {
    Node* visual = addNode(button->node, {0, 0, 100, 100});
    loadKeys(look, R"({"isColors": false, "isScaleAnimation": true, "scale0": 2})");
    look->setVisualNode(visual);
    look->componentPostInitialize();

    app.touchDown(kInside);
    app.step(6);
    EXPECT_NEAR(visual->scaleX(), 2 * 0.96, 1e-4);
    app.step(4);
    EXPECT_FLOAT_EQ(visual->scaleX(), 2 * 0.94f);
    app.touchUp(kInside);
    // After a release the scale swings past its base of 2 to about 2.062 on the fourth frame and
    // is exactly 2 by the tenth. Sliding off the button, as below, brings it back to 2 by the
    // fourth.
    app.step(4);
    EXPECT_NEAR(visual->scaleX(), 2 * 1.031, 1e-3);
    app.step(6);
    EXPECT_EQ(visual->scaleX(), 2);

    app.touchDown(kInside);
    app.step(10);
    app.touchMove(kOutside);
    app.step(4);
    EXPECT_EQ(visual->scaleX(), 2);
    EXPECT_EQ(visual->opacity(), 255);
}

TEST_F(Button, SwapsTheFramesOfASpriteAndMayDieWhileHeld) {
    auto* sprite = engine::Sprite::create();
    sprite->setContentSize({100, 100});
    sprite->setPosition({50, 250});
    screen->addChild(sprite);
    auto* frames = sprite->fRequireComponent<FSpriteButton>();
    frames->isScaleAnimation = true;
    frames->spriteFrameDefault = new engine::SpriteFrame;
    frames->spriteFramePressed = new engine::SpriteFrame;

    app.tap(*sprite);
    EXPECT_EQ(sprite->spriteFrame(), frames->spriteFrameDefault.get());
    app.touchDown({50, 250});
    EXPECT_EQ(sprite->spriteFrame(), frames->spriteFramePressed.get());
    // The sprite and its component may be destroyed from here on, so neither pointer is used
    // again. The lift must find nothing to call.
    sprite->removeFromParent();
    app.step();
    app.touchUp({50, 250});
    app.tap(kInside);
    EXPECT_THAT(log, ElementsAre("click"));
}

TEST(SpriteButtonProperties, ACopiedSetFollowsItsNodeOrDropsIt) {
    auto& manager = FSpriteButton::FEPropertiesManagerObject::shared;
    Json::Value properties;
    properties["node"] = "old";
    manager.propertiesUpdateChildrenGUIDs(properties, {{"old", "new"}});
    EXPECT_EQ(properties["node"], "new");
    // The property now holds "new", which is no key of the map, so the entry is dropped instead of
    // kept.
    manager.propertiesUpdateChildrenGUIDs(properties, {{"old", "new"}});
    EXPECT_FALSE(properties.isMember("node"));
}

}  // namespace
