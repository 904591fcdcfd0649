#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/FEPropertiesValueObject.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/core/FAssert.h"
#include "mod/engine/Blend.h"
#include "mod/engine/Node.h"

namespace engine {
class SpriteFrame;
}

/// Makes the objects of one class for the scene player, and applies property sets to them. Derive from
/// FEPropertiesManager, not from this. Main thread only.
///
/// Each reader takes the JSON value of one key, and gives the default when that is null or of the wrong type.
class IFEPlayerPropertiesManager {
public:
    using GUIDMap = std::map<std::string, std::string>;

    IFEPlayerPropertiesManager(const char* classGUID, bool isComponent)
        : classGUID(classGUID), isComponent(isComponent) {}
    virtual ~IFEPlayerPropertiesManager() = default;

    const std::string classGUID;
    const bool isComponent;

    /// A component that nobody holds yet, or an autoreleased node.
    virtual IFEPlayerPropertiesObject* propertiesCreateObject() = 0;
    /// With `useDefaults` a missing key sets the class's default; without, it keeps the object's value.
    virtual void propertiesLoad(IFEPlayerPropertiesObject*, const Json::Value&, bool /*useDefaults*/) {}
    /// Fills a new object. The view must not be kept.
    virtual void propertiesLoad(IFEPlayerPropertiesObject* object, FEPropertiesValueObject& properties) {
        propertiesLoad(object, properties.json(), true);
    }
    /// Rewrites the node references of a property set whose nodes were copied under new GUIDs.
    virtual void propertiesUpdateChildrenGUIDs(Json::Value&, const GUIDMap& /*oldToNew*/) {}

    /// T is a number, bool, std::string, FColor_t, a vector or size ("x", "y", perhaps "z"), or a rectangle or vec4_t
    /// ("x", "y", "w", "h").
    template <class T>
    static T feDeserializeV(T fallback, const Json::Value& json) {
        _feDeserialize(fallback, json);
        return fallback;
    }

    /// The same into a variable; false, with the variable untouched, when there is no value.
    template <class T>
    static bool feDeserialize(T& out, const Json::Value& json) {
        return _feDeserialize(out, json);
    }

    template <class E>
    static E feDeserializeEnumV(E fallback, const Json::Value& json) {
        std::string name;
        return _feDeserialize(name, json) ? FEEnumStrings<E>().valueOf(name) : fallback;
    }

    /// Leaves as many items as the array has elements, keeping the first ones, and calls `reader(T*, element)` for
    /// each.
    template <class T, class Reader>
    static void feDeserializeArray(FObjectsHeap<T, FObjectRef>& items, bool /*useDefaults*/, const Json::Value& json,
                                   Reader reader) {
        const long long count = FJson::elements(json).size();
        if (items.count > count) items.remove(count, -1);
        while (items.count < count) items.add(new T());
        for (long long i = 0; i < count; ++i) reader(items[i], FJson::element(json, i));
    }

    /// A new autoreleased frame of the texture asset that is named. Null for an empty GUID, and for a missing asset.
    static engine::SpriteFrame* feDeserializeTexture(const std::string& fallbackGUID, const Json::Value& json);
    static engine::SpriteFrame* feDeserializeTexture(const engine::SpriteFrame* fallback, const Json::Value& json);

    /// The asset that is named, loaded. Null for an empty GUID, and for an asset that is missing or is no T.
    template <class T>
    static T* feDeserializeAsset(const std::string& fallbackGUID, const Json::Value& json) {
        const std::string guid = feDeserializeV(fallbackGUID, json);
        if (guid.empty()) return nullptr;
        if (!FEPlayer::shared.getAssetByGUID(guid, false)) FAssert::report("guid.empty()");
        return FEPlayer::shared.getAssetByGUID<T>(guid, true);
    }

    /// The node that is named by its GUID in the prefab instance of `node`; null when there is none or it is no T.
    template <class T>
    static T* feDeserializeNode(engine::Node* node, const std::string& fallbackGUID, const Json::Value& json) {
        engine::Node* found = _feDeserializeNode(node, fallbackGUID, json);
        T* typed = dynamic_cast<T*>(found);
        if (found && !typed) FAssert::report("tn");
        return typed;
    }
    template <class T>
    static T* feDeserializeNode(engine::Node* node, const T* fallback, const Json::Value& json) {
        const std::string fallbackGUID = _isNodeChildInPrefab(node, fallback) ? fallback->nodeGUID : std::string();
        return dynamic_cast<T*>(_feDeserializeNode(node, fallbackGUID, json));
    }

private:
    template <class T>
    static bool _feDeserialize(T& out, const Json::Value& json);
    static engine::Node* _feDeserializeNode(engine::Node* node, const std::string& fallbackGUID,
                                            const Json::Value& json);
    static bool _isNodeChildInPrefab(engine::Node* node, const engine::Node* other);
};

template <>
FEEnumStrings<engine::BlendFactor>::FEEnumStrings();

template <class T>
bool IFEPlayerPropertiesManager::_feDeserialize(T& out, const Json::Value& json) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        const std::optional<T> value = FJson::convert<T>(json);
        if (value) out = *value;
        return value.has_value();
    } else if constexpr (std::is_same_v<T, FColor_t>) {
        const std::optional<uint32_t> packed = FJson::convert<uint32_t>(json);
        if (packed) out = *packed;
        return packed.has_value();
    } else {
        if (!json.isObject()) return false;
        const auto read = [&]<class Number>(Number& part, const char* key) { part = FJson::get<Number>(json, key); };
        if constexpr (std::is_same_v<T, engine::Size>) {
            read(out.width, "x"), read(out.height, "y");
        } else {
            read(out.x, "x"), read(out.y, "y");
            if constexpr (requires { out.z; }) read(out.z, "z");
            if constexpr (requires { out.h; }) read(out.w, "w"), read(out.h, "h");
            if constexpr (requires { out.height; }) read(out.width, "w"), read(out.height, "h");
        }
        return true;
    }
}
