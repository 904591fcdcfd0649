/*
 * Defines the properties managers that the engine's node classes declare as nested types, which
 * keeps the scene player's headers out of this definition's users only where they include the
 * engine alone. They share a base that differs from FEPropertiesManager in ignoring objects of
 * other classes. A manager overrides loadView if its keys only fill new objects, and loadJson if
 * they can be applied again.
 */
#pragma once

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/DrawNode.h"
#include "mod/engine/ParticleSystemQuad.h"
#include "mod/engine/Sprite.h"
#include "mod/engine/Sprite3D.h"

/// The manager of one of the engine's node kinds, which passes over objects of another kind in silence.
template <class T>
class FEEngineManager : public FEPropertiesManager<T> {
public:
    using FEPropertiesManager<T>::FEPropertiesManager;

protected:
    // The inherited version raises an assertion. The cast that calls this still yields null, so
    // the load ends without touching the object.
    void onOtherClass() const override {}
};

class engine::Node::FEPropertiesManagerObject : public FEEngineManager<Node> {
public:
    using FEEngineManager::FEEngineManager;
    // The one instance, whose address propertiesManagers hands out; it must therefore live as long
    // as the process.
    static FEPropertiesManagerObject shared;
    void loadView(Node& node, FEPropertiesValueObject& properties) override;
};

class engine::Sprite::FEPropertiesManagerObject : public FEEngineManager<Sprite> {
public:
    using FEEngineManager::FEEngineManager;
    static FEPropertiesManagerObject shared;
    void loadJson(Sprite& sprite, const Json::Value& json, bool useDefaults) override;
};

class engine::DrawNode::FEPropertiesManagerObject : public FEEngineManager<DrawNode> {
public:
    using FEEngineManager::FEEngineManager;
    static FEPropertiesManagerObject shared;
};

class engine::Sprite3D::FEPropertiesManagerObject : public FEEngineManager<Sprite3D> {
public:
    using FEEngineManager::FEEngineManager;
    static FEPropertiesManagerObject shared;
    void loadJson(Sprite3D& sprite, const Json::Value& json, bool useDefaults) override;
};

class engine::ParticleSystem::FEPropertiesManagerObject : public FEEngineManager<ParticleSystem> {
public:
    using FEEngineManager::FEEngineManager;
    static FEPropertiesManagerObject shared;
    void loadJson(ParticleSystem& system, const Json::Value& json, bool useDefaults) override;
};

class engine::ParticleSystemQuad::FEPropertiesManagerObject : public FEEngineManager<ParticleSystemQuad> {
public:
    using FEEngineManager::FEEngineManager;
    static FEPropertiesManagerObject shared;
    void loadJson(ParticleSystemQuad& system, const Json::Value& json, bool useDefaults) override;
};

// C++ requires an explicit specialisation to be declared before any use that would instantiate it,
// so these stand in the header and the bodies in the source file.
template <>
FEEnumStrings<engine::ParticleSettings::EmitterMode>::FEEnumStrings();
template <>
FEEnumStrings<engine::ParticleSettings::PositionType>::FEEnumStrings();
