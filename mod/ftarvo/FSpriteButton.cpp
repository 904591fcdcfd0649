#include "mod/ftarvo/FSpriteButton.h"

#include <cmath>

#include "mod/core/FAssert.h"
#include "mod/engine/Sprite.h"
#include "mod/ftarvocore/FScheduleCallback.h"

namespace {

constexpr float kPressedScale = 0.94f;
// Multiples of the rest scale per second.
constexpr float kSlowRate = 0.4f;
constexpr float kFastRate = 1.2f;

/// Runs from 0 to 1 by way of about 1.5.
float withOvershoot(float t) {
    const float rest = t - 1;
    return 1 + rest * rest * (5 + 6 * rest);
}

}  // namespace

FSpriteButton::~FSpriteButton() {
    // A component that is replaced by another of its class gets no destroy hook.
    if (_button) _button->handlers.removeItem(this);
}

engine::Node* FSpriteButton::visualNode() const {
    return _visualNode.get() ? _visualNode.get() : node;
}

void FSpriteButton::buttonOnActivate(FButtonPerformer*) {
    _applyLook(colorPressed, spriteFramePressed);
    if (isScaleAnimation) _scaleTo(kPressedScale, kSlowRate, false);
}

void FSpriteButton::buttonOnDeactivate(FButtonPerformer*, bool endedNormally, bool) {
    // A button that is destroyed under the finger has no look left to restore.
    if (!node || node->isBeingDestroyed()) return;
    _applyLook(colorDefault, spriteFrameDefault);
    if (!isScaleAnimation) return;
    if (endedNormally) {
        // Even the quickest tap shows the whole press before it springs back.
        _scaleTo(kPressedScale, kFastRate, false, [this] { _scaleTo(1, kSlowRate, true); });
    } else {
        _scaleTo(1, kFastRate, false);
    }
}

void FSpriteButton::componentPreInitialize() {
    _button = node->fRequireComponent<FButtonPerformer>();
    _button->handlers.add(this);
}

void FSpriteButton::componentPostInitialize() {
    FButtonPerformer* button = node->fGetComponent<FButtonPerformer>();
    if (!button) FAssert::report();
    if (isScaleAnimation) visualNode()->setScale(scale0);
    buttonOnDeactivate(button, false, false);
}

void FSpriteButton::componentOnDestroy() {
    _scaleAction.stop();
    if (_button && !_button->handlers.removeItem(this)) FAssert::report();
    _button.clear();
}

void FSpriteButton::_applyLook(FColor_t color, engine::SpriteFrame* frame) {
    engine::Node* visual = visualNode();
    if (!visual) return;
    if (isColors) {
        visual->setColor(color);
        visual->setOpacity(color.a);
    }
    if (!frame) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(visual)) {
        sprite->setSpriteFrame(frame);
    } else {
        FAssert::report();
    }
}

void FSpriteButton::_scaleTo(float factor, float rate, bool overshoot, std::function<void()> completion) {
    _scaleAction.stop();
    engine::Node* visual = visualNode();
    if (!visual) return;
    const float from = visual->scaleX();
    const float to = scale0 * factor;
    if (from == to) {
        if (completion) completion();
        return;
    }

    const auto step = [=](float t) {
        visual->setScale(std::lerp(from, to, overshoot ? withOvershoot(t) : t));
        if (t >= 1 && completion) completion();
    };
    _scaleAction.run(*visual, FScheduleCallback::create(std::abs((to - from) / (scale0 * rate)), step));
}

FSpriteButton::FEPropertiesManagerObject FSpriteButton::FEPropertiesManagerObject::shared("1111-0000-FSpriteButton");

void FSpriteButton::FEPropertiesManagerObject::loadJson(FSpriteButton& look, const Json::Value& json,
                                                        bool useDefaults) {
    const FSpriteButton defaults;
    const FSpriteButton& base = useDefaults ? defaults : look;
    if (look.node && (useDefaults || !json["node"].isNull())) {
        look._visualNode = feDeserializeNode<engine::Node>(look.node, std::string(), json["node"]);
    }
    look.isColors = feDeserializeV(base.isColors, json["isColors"]);
    look.colorPressed = feDeserializeV(base.colorPressed, json["colorPressed"]);
    look.colorDefault = feDeserializeV(base.colorDefault, json["colorDefault"]);
    const auto readFrame = [](engine::SpriteFrame* fallback, const Json::Value& guid) {
        return guid.isNull() ? fallback : feDeserializeTexture(fallback, guid);
    };
    look.spriteFramePressed = readFrame(base.spriteFramePressed, json["spriteFramePressed"]);
    look.spriteFrameDefault = readFrame(base.spriteFrameDefault, json["spriteFrameDefault"]);
    look.isScaleAnimation = feDeserializeV(base.isScaleAnimation, json["isScaleAnimation"]);
    look.scale0 = feDeserializeV(base.scale0, json["scale0"]);
}

void FSpriteButton::FEPropertiesManagerObject::propertiesUpdateChildrenGUIDs(Json::Value& json,
                                                                             const GUIDMap& oldToNew) {
    const auto guid = FJson::get<std::string>(json, "node");
    if (guid.empty()) return;
    if (const auto renamed = oldToNew.find(guid); renamed != oldToNew.end()) {
        json["node"] = renamed->second;
    } else {
        json.removeMember("node");
    }
}

void FSpriteButton::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
