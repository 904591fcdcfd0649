/*
 * Gives typed access to one JSON object and remembers each converted value by key, with a separate
 * cache for each type. The typed getters go through _get, while nested objects and arrays become
 * views of their own that are made on first request.
 */
#include "mod/FEPlayer/FEPropertiesValueObject.h"

#include "mod/FEPlayer/FEPlayerProperties.h"

// Only the address is kept, so the JSON must outlive this view and the views made from it.
FEPropertiesValueObject::FEPropertiesValueObject(const Json::Value& json) : _json(&json) {}

FEPropertiesValueObject::~FEPropertiesValueObject() = default;

// The fallback is cached like a real value, so the first one asked for a missing key stays: 1 and
// then 2 gives 1 both times. The result refers into the cache and is not to be used after
// clearCached.
template <class T>
const T& FEPropertiesValueObject::_get(Cache<T>& cache, std::string_view key, const T& fallback) {
    auto known = cache.find(key);
    if (known == cache.end()) {
        const T value = IFEPlayerPropertiesManager::feDeserializeV(fallback, FJson::member(*_json, key));
        known = cache.emplace(key, value).first;
    }
    return known->second;
}

const bool& FEPropertiesValueObject::getBool(std::string_view key, bool fallback) {
    return _get(_bools, key, fallback);
}

const int64_t& FEPropertiesValueObject::getInt(std::string_view key, int64_t fallback) {
    return _get(_ints, key, fallback);
}

const double& FEPropertiesValueObject::getDouble(std::string_view key, double fallback) {
    return _get(_doubles, key, fallback);
}

const std::string& FEPropertiesValueObject::getString(std::string_view key, const std::string& fallback) {
    return _get(_strings, key, fallback);
}

// Goes through the 64-bit integers because opaque white, 4294967295, does not fit a signed 32-bit
// one.
FColor_t FEPropertiesValueObject::getColor(std::string_view key, FColor_t fallback) {
    return static_cast<uint32_t>(getInt(key, fallback.packed()));
}

const vec2_t<double>& FEPropertiesValueObject::getVec2(std::string_view key, const vec2_t<double>& fallback) {
    return _get(_vec2s, key, fallback);
}

const vec3_t<double>& FEPropertiesValueObject::getVec3(std::string_view key, const vec3_t<double>& fallback) {
    return _get(_vec3s, key, fallback);
}

const vec4_t<double>& FEPropertiesValueObject::getVec4(std::string_view key, const vec4_t<double>& fallback) {
    return _get(_vec4s, key, fallback);
}

engine::Vec2 FEPropertiesValueObject::getPoint(std::string_view key, engine::Vec2 fallback) {
    const auto& [x, y] = getVec2(key, {fallback.x, fallback.y});
    return {float(x), float(y)};
}

// A size is stored under "x" and "y", so {"x": 30, "y": 20} is 30 wide and 20 high.
engine::Size FEPropertiesValueObject::getSize(std::string_view key, engine::Size fallback) {
    const engine::Vec2 size = getPoint(key, {fallback.width, fallback.height});
    return {size.x, size.y};
}

engine::Rect FEPropertiesValueObject::getRect(std::string_view key, engine::Rect fallback) {
    const auto& [x, y, w, h] = getVec4(key, {fallback.x, fallback.y, fallback.width, fallback.height});
    return {float(x), float(y), float(w), float(h)};
}

// Has its own cache so that the empty fallback stored here cannot replace the one given to
// getString for the same key.
const std::string& FEPropertiesValueObject::_getEnumText(std::string_view key) {
    return _get(_enumTexts, key, std::string());
}

// Later calls return the same view, along with whatever it has already converted.
FEPropertiesValueObject* FEPropertiesValueObject::getObject(std::string_view key) {
    if (const auto known = _objects.find(key); known != _objects.end()) return known->second;
    return _objects[std::string(key)].create(FJson::member(*_json, key));
}

FEPropertiesValueObject::Array* FEPropertiesValueObject::getArray(std::string_view key) {
    if (const auto known = _arrays.find(key); known != _arrays.end()) return known->second;
    Array* views = _arrays[std::string(key)].create();
    for (const Json::Value& element : FJson::elements(*_json, key)) views->add(new FEPropertiesValueObject(element));
    return views;
}

// Drops the nested views too, so pointers from getObject and getArray end here. The JSON address
// stays, and the next read converts afresh.
void FEPropertiesValueObject::clearCached() {
    const auto clear = [](auto&... caches) { (caches.clear(), ...); };
    clear(_bools, _ints, _doubles, _strings, _objects, _arrays, _vec2s, _vec3s, _vec4s, _enumTexts);
}
