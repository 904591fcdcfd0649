#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "mod/FEPlayer/FColor.h"
#include "mod/FEPlayer/FEEnumStrings.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/core/FVec.h"
#include "mod/engine/Geometry.h"

/// A typed view of one JSON object that converts each key once, so that a prefab's second instance costs less than its
/// first. A key that is missing, null or of the wrong type gives the default. The FIRST answer for a key is the one
/// that is kept, even when it was a default: never pass an object's current value as the default. Main thread only.
class FEPropertiesValueObject : public FObjectRef {
public:
    using Array = FObjectsHeap<FEPropertiesValueObject, FObjectRef>;

    /// `json` must outlive the view.
    explicit FEPropertiesValueObject(const Json::Value& json);
    ~FEPropertiesValueObject() override;

    const Json::Value& json() const { return *_json; }

    const bool& getBool(std::string_view key, bool fallback);
    const int64_t& getInt(std::string_view key, int64_t fallback);
    const double& getDouble(std::string_view key, double fallback);
    const std::string& getString(std::string_view key, const std::string& fallback = {});
    FColor_t getColor(std::string_view key, FColor_t fallback);

    /// Objects with "x" and "y"; with "z" as well; with "x", "y", "w" and "h".
    const vec2_t<double>& getVec2(std::string_view key, const vec2_t<double>& fallback);
    const vec3_t<double>& getVec3(std::string_view key, const vec3_t<double>& fallback);
    const vec4_t<double>& getVec4(std::string_view key, const vec4_t<double>& fallback);
    engine::Vec2 getPoint(std::string_view key, engine::Vec2 fallback);
    engine::Size getSize(std::string_view key, engine::Size fallback);
    engine::Rect getRect(std::string_view key, engine::Rect fallback);

    /// No name gives the default; a name that the enum lacks gives its zero value.
    template <class E>
    E getEnum(std::string_view key, E fallback) {
        const std::string& name = _getEnumText(key);
        return name.empty() ? fallback : FEEnumStrings<E>().valueOf(name);
    }

    /// Never null, and owned by this view. For a missing key: a view that gives only defaults, and an empty list.
    FEPropertiesValueObject* getObject(std::string_view key);
    Array* getArray(std::string_view key);

    /// Forgets every answer; for when the JSON under the view has been replaced.
    void clearCached();

private:
    template <class T>
    using Cache = std::map<std::string, T, std::less<>>;

    template <class T>
    const T& _get(Cache<T>& cache, std::string_view key, const T& fallback);
    const std::string& _getEnumText(std::string_view key);

    Cache<bool> _bools;
    Cache<int64_t> _ints;
    Cache<double> _doubles;
    Cache<std::string> _strings;
    Cache<FObjectWrapper<FEPropertiesValueObject>> _objects;
    Cache<FObjectWrapper<Array>> _arrays;
    Cache<vec2_t<double>> _vec2s;
    Cache<vec3_t<double>> _vec3s;
    Cache<vec4_t<double>> _vec4s;
    Cache<std::string> _enumTexts;
    const Json::Value* _json;
};
