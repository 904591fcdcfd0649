/*
 * Keeps an on/off state and makes three prefab nodes show it, either at once or with a short slide
 * and cross-fade. A click flips the state through setOn and then tells the listener. setOn has no
 * shortcut for an unchanged state, so it can also lay out the switch for the first time. A part
 * that is null is skipped.
 */
#include "App/widgets/Switcher.h"

#include "mod/engine/Actions.h"
#include "mod/ftarvo/FButtonPerformer.h"

namespace {

constexpr float kSlideDuration = 0.2f;
// Of a width of 104, the handle stops 32 from the left or, at 72, 32 from the right; 27 is half
// the height of 54.
constexpr float kHandleOnX = 72;
constexpr float kHandleOffX = 32;
constexpr float kHandleY = 27;

void showTrack(engine::Node* track, bool shown, bool instant) {
    if (!track) return;
    // A quick second flip would otherwise leave two opposite fades running on one track.
    track->stopAllActions();
    if (instant) {
        track->setOpacity(255);
    } else {
        // A hidden track rests at full opacity, from which it would jump into view.
        if (!track->isVisible()) track->setOpacity(0);
        track->runAction(shown ? engine::actions::fadeIn(kSlideDuration) : engine::actions::fadeOut(kSlideDuration));
    }
    // A track that fades out has to stay visible to be seen fading; it ends at opacity 0, ready
    // for the next fade in.
    track->setVisible(shown || !instant);
}

void placeHandle(engine::Node* handle, engine::Vec2 position, bool instant) {
    if (!handle) return;
    handle->stopAllActions();
    if (instant) {
        handle->setPosition(position);
    } else {
        handle->runAction(engine::actions::moveTo(kSlideDuration, position));
    }
}

}  // namespace

Switcher::FEPropertiesManagerObject Switcher::FEPropertiesManagerObject::shared("1111-0000-Switcher");

void Switcher::FEPropertiesManagerObject::loadJson(Switcher& switcher, const Json::Value& json, bool useDefaults) {
    const auto read = [&](engine::Node*& part, const char* key) {
        part = feDeserializeNode<engine::Node>(switcher.node, useDefaults ? nullptr : part, json[key]);
    };
    read(switcher._spriteOn, "spriteOn");
    read(switcher._spriteOff, "spriteOff");
    read(switcher._handle, "spriteHandler");
}

void Switcher::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void Switcher::componentPostInitialize() {
    node->fRequireComponent<FButtonPerformer>()->onClick = [this](FButtonPerformer*) {
        // The state changes before the listener hears of it, so isOn already agrees with the
        // argument.
        setOn(!_on, false);
        if (listener) listener(_on);
    };
}

void Switcher::setOn(bool on, bool instant) {
    _on = on;
    placeHandle(_handle, {on ? kHandleOnX : kHandleOffX, kHandleY}, instant);
    showTrack(_spriteOn, on, instant);
    showTrack(_spriteOff, !on, instant);
}
