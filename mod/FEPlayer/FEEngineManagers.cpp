/*
 * Fills engine nodes from the property sets of prefabs. Every node class here has one shared
 * manager that reads only the keys its own class adds, and its propertiesManagers lists the base
 * class's managers before that one, so a sprite is described by Node's keys and then its own. Node
 * reads through the caching view, which serves only new objects. The managers with a loadJson can
 * also be applied to a live object, where useDefaults decides whether a missing key resets a value
 * or leaves it. The enum constructors and particle tables supply the names that those loaders look
 * up.
 */
#include "mod/FEPlayer/FEEngineManagers.h"

#include "mod/FEPlayer/assets/FEPlayerAssetModel.h"
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"
#include "mod/engine/Actions.h"
#include "mod/ftarvocore/FTarvo.h"

template <>
FEEnumStrings<engine::ParticleSettings::EmitterMode>::FEEnumStrings() {
    reg(engine::ParticleSettings::EmitterMode::Gravity, "GRAVITY");
    reg(engine::ParticleSettings::EmitterMode::Radius, "RADIUS");
}

template <>
FEEnumStrings<engine::ParticleSettings::PositionType>::FEEnumStrings() {
    reg(engine::ParticleSettings::PositionType::Free, "FREE");
    reg(engine::ParticleSettings::PositionType::Relative, "RELATIVE");
    reg(engine::ParticleSettings::PositionType::Grouped, "GROUPED");
}

namespace engine {

namespace {

// Pairs a JSON key with the member it fills, so that loadJson can read all the plain floats in one
// loop. A new float setting needs only a row here; its default comes from ParticleSettings itself.
constexpr std::pair<const char*, float ParticleSettings::*> kParticleNumbers[] = {
    {"Speed", &ParticleSettings::speed},
    {"SpeedVar", &ParticleSettings::speedVar},
    {"TangentialAccel", &ParticleSettings::tangentialAccel},
    {"TangentialAccelVar", &ParticleSettings::tangentialAccelVar},
    {"RadialAccel", &ParticleSettings::radialAccel},
    {"RadialAccelVar", &ParticleSettings::radialAccelVar},
    {"StartRadius", &ParticleSettings::startRadius},
    {"StartRadiusVar", &ParticleSettings::startRadiusVar},
    {"EndRadius", &ParticleSettings::endRadius},
    {"EndRadiusVar", &ParticleSettings::endRadiusVar},
    {"RotatePerSecond", &ParticleSettings::rotatePerSecond},
    {"RotatePerSecondVar", &ParticleSettings::rotatePerSecondVar},
    {"Duration", &ParticleSettings::duration},
    {"Life", &ParticleSettings::life},
    {"LifeVar", &ParticleSettings::lifeVar},
    {"Angle", &ParticleSettings::angle},
    {"AngleVar", &ParticleSettings::angleVar},
    {"StartSize", &ParticleSettings::startSize},
    {"StartSizeVar", &ParticleSettings::startSizeVar},
    {"EndSize", &ParticleSettings::endSize},
    {"EndSizeVar", &ParticleSettings::endSizeVar},
    {"StartSpin", &ParticleSettings::startSpin},
    {"StartSpinVar", &ParticleSettings::startSpinVar},
    {"EndSpin", &ParticleSettings::endSpin},
    {"EndSpinVar", &ParticleSettings::endSpinVar},
    {"EmissionRate", &ParticleSettings::emissionRate},
};

// Kept apart from the numbers because JSON holds a colour as one packed integer, which has to pass
// through FColor_t: 0xFF0000FF becomes {1, 0, 0, 1}.
constexpr std::pair<const char*, Color4F ParticleSettings::*> kParticleColors[] = {
    {"StartColor", &ParticleSettings::startColor},
    {"StartColorVar", &ParticleSettings::startColorVar},
    {"EndColor", &ParticleSettings::endColor},
    {"EndColorVar", &ParticleSettings::endColorVar},
};

// Rebuilds what the sprite shows from its stored GUIDs. Clearing comes first, so an empty model
// GUID leaves no earlier model behind. An empty texture GUID returns before setTexture is called,
// whereas a GUID that yields no texture asset calls it with null.
void showModel(Sprite3D& sprite) {
    sprite.clear();
    if (!sprite.feModelGUID.empty()) sprite.initWithFile(FEPlayerAssetModel::filepathFromGuid(sprite.feModelGUID));
    if (sprite.feTextureGUID.empty()) return;
    const auto* asset = FEPlayer::shared.getAssetByGUID<FEPlayerAssetTexture>(sprite.feTextureGUID, true);
    sprite.setTexture(asset ? asset->getTexture() : nullptr);
}

// Restarts the looping animation. It stops every action on the sprite, including those that other
// code started, so that repeated loads do not pile up loops. With an empty GUID, a missing asset
// or an asset that gives no animation, the sprite is left with no action running.
void launchAnimation(Sprite3D& sprite) {
    sprite.stopAllActions();
    if (sprite.feLaunchAnimationGUID.empty()) return;
    auto* asset = FEPlayer::shared.getAssetByGUID<FEPlayerAssetModel>(sprite.feLaunchAnimationGUID, true);
    if (IntervalAction* animation = asset ? asset->createAnimation() : nullptr) {
        sprite.runAction(actions::forever(animation));
    }
}

}  // namespace

Node::FEPropertiesManagerObject Node::FEPropertiesManagerObject::shared("vexi7-0000-classNode");

// Node overrides this and not loadJson, so applying a property set to a live node through the JSON
// form of propertiesLoad changes none of these values. Each getter's second argument is therefore
// the default of a new node.
void Node::FEPropertiesManagerObject::loadView(Node& node, FEPropertiesValueObject& properties) {
    node.setVisible(properties.getBool("Visible", true));
    node.setLocalZOrder(properties.getInt("LocalZOrder", 0));
    node.setPosition3D(properties.getVec3("Position", {}));
    node.setContentSize(properties.getSize("ContentSize", {}));
    node.setRotation3D(properties.getVec3("Rotation3D", {}));
    const Vec2 scale = properties.getPoint("Scale", {1, 1});
    node.setScale(scale.x, scale.y);
    node.setAnchorPoint(properties.getPoint("AnchorPoint", {0, 0}));
    // One integer carries both tint and opacity: 0x80FFFFFF gives white with an opacity of 128,
    // the top byte.
    const FColor_t color = properties.getColor("Color", FColor_t(kOpaqueWhite));
    node.setColor(color);
    node.setOpacity(color.a);
    node.setSkew(properties.getPoint("Skew", {0, 0}));
    // The view returns text while feDeserializeAsset reads JSON, so the GUID is wrapped in a
    // temporary JSON value. The shader asset comes back loaded, or null when none is found.
    FTarvo::setShader(&node, feDeserializeAsset<FEPlayerAssetShader>("", properties.getString("shader")));
}

// The root of the chain: derived classes call this first and then add their own manager.
void Node::propertiesManagers(Managers& managers) {
    managers.add(&FEPropertiesManagerObject::shared);
}

Sprite::FEPropertiesManagerObject Sprite::FEPropertiesManagerObject::shared("vexi7-0000-classSprite");

void Sprite::FEPropertiesManagerObject::loadJson(Sprite& sprite, const Json::Value& json, bool useDefaults) {
    // With defaults, a missing key removes the frame. Without them, the GUID of the current
    // frame's asset is the fallback, and a new frame is made from it.
    sprite.setSpriteFrame(feDeserializeTexture(useDefaults ? nullptr : sprite.spriteFrame(), json["SpriteFrame"]));
    // The rectangle is in fractions of the picture, so the default {0, 0, 1, 1} covers all of it.
    const Rect center = useDefaults ? Rect{0, 0, 1, 1} : sprite.centerRectNormalized();
    sprite.setCenterRectNormalized(feDeserializeV(center, json["CenterRectNormalized"]));
}

void Sprite::propertiesManagers(Managers& managers) {
    Node::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

// Has no keys of its own and so overrides no loader; it gives the class an id and a way to be
// created.
DrawNode::FEPropertiesManagerObject DrawNode::FEPropertiesManagerObject::shared("vexi7-0000-classDrawNode");

void DrawNode::propertiesManagers(Managers& managers) {
    Node::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

Sprite3D::FEPropertiesManagerObject Sprite3D::FEPropertiesManagerObject::shared("vexi7-0000-classSprite3D");

void Sprite3D::FEPropertiesManagerObject::loadJson(Sprite3D& sprite, const Json::Value& json, bool useDefaults) {
    // A value in the JSON replaces the GUID; a missing one clears it with defaults and keeps it
    // without.
    const auto read = [&](std::string& guid, const char* key) {
        if (!feDeserialize(guid, json[key]) && useDefaults) guid.clear();
    };
    read(sprite.feModelGUID, "Model");
    read(sprite.feTextureGUID, "Texture");
    read(sprite.feLaunchAnimationGUID, "LaunchAnimation");
    // Both calls run on every load, even if no GUID changed, so a partial update also rebuilds the
    // model and starts the animation again.
    showModel(sprite);
    launchAnimation(sprite);
}

void Sprite3D::propertiesManagers(Managers& managers) {
    Node::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

ParticleSystem::FEPropertiesManagerObject ParticleSystem::FEPropertiesManagerObject::shared(
    "vexi7-0000-classParticleSystem");

void ParticleSystem::FEPropertiesManagerObject::loadJson(ParticleSystem& system, const Json::Value& json,
                                                         bool useDefaults) {
    ParticleSettings& settings = system.settings;
    // Resetting the whole struct first lets every read below simply leave its field alone when the
    // key is missing, and so no key needs its own default here.
    if (useDefaults) settings = {};
    for (const auto& [key, number] : kParticleNumbers) feDeserialize(settings.*number, json[key]);
    for (const auto& [key, color] : kParticleColors) {
        if (FColor_t packed; feDeserialize(packed, json[key])) settings.*color = packed;
    }
    feDeserialize(settings.gravity, json["Gravity"]);
    feDeserialize(settings.sourcePosition, json["SourcePosition"]);
    feDeserialize(settings.posVar, json["PosVar"]);
    feDeserialize(settings.rotationIsDir, json["RotationIsDir"]);
    feDeserialize(settings.totalParticles, json["TotalParticles"]);
    // A missing key keeps the mode, but a name that is not in the table selects the enum's zero
    // value.
    settings.emitterMode = feDeserializeEnumV(settings.emitterMode, json["EmitterMode"]);
    settings.positionType = feDeserializeEnumV(settings.positionType, json["PositionType"]);
}

void ParticleSystem::propertiesManagers(Managers& managers) {
    Node::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

ParticleSystemQuad::FEPropertiesManagerObject ParticleSystemQuad::FEPropertiesManagerObject::shared(
    "vexi7-0000-classParticleSystemQuad");

void ParticleSystemQuad::FEPropertiesManagerObject::loadJson(ParticleSystemQuad& system, const Json::Value& json,
                                                             bool useDefaults) {
    // Only the texture is read here, since the settings belong to ParticleSystem's manager. An
    // empty GUID passes a null frame on.
    system.setDisplayFrame(feDeserializeTexture(useDefaults ? "" : system.feTextureGUID(), json["Texture"]));
}

// Goes through ParticleSystem and not straight to Node, which gives three managers in the order
// Node, ParticleSystem, ParticleSystemQuad.
void ParticleSystemQuad::propertiesManagers(Managers& managers) {
    ParticleSystem::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

}  // namespace engine
