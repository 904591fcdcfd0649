/*
 * Looks keys up in two JSON layers. Object and array lookups pick one value from each layer and
 * pair them in a new view, while scalar lookups search the override before the base and end in a
 * single value. Views hold pointers, so the helpers return references to values that already
 * exist, with a shared null for whatever is missing.
 */
#include "App/services/DoubleJson.h"

#include <optional>

#include "mod/FEPlayer/FJson.h"

namespace {

// Without this check an empty short key would find a member that is really named "".
const Json::Value& shortMember(const Json::Value& layer, std::string_view shortKey) {
    return shortKey.empty() ? Json::Value::nullSingleton() : FJson::member(layer, shortKey);
}

/// Whether a whole number is kept as signed or unsigned is the parser's choice, not the document's.
bool hasType(const Json::Value& value, Json::ValueType type) {
    // An unsigned number counts as an integer only while it fits int64_t: 5 does, 2^63 does not.
    return value.type() == type || (type == Json::intValue && value.type() == Json::uintValue && value.isInt64());
}

const Json::Value& choose(const Json::Value& layer, std::string_view shortKey, std::string_view longKey,
                          Json::ValueType type) {
    // A value of the wrong type under the short key does not hide a fitting one under the long
    // key.
    if (const Json::Value& value = shortMember(layer, shortKey); hasType(value, type)) return value;
    if (const Json::Value& value = FJson::member(layer, longKey); hasType(value, type)) return value;
    return Json::Value::nullSingleton();
}

}  // namespace

DoubleJson DoubleJson::_as(std::string_view shortKey, std::string_view longKey, Json::ValueType type) const {
    return {choose(*_base, shortKey, longKey, type), choose(*_override, shortKey, longKey, type)};
}

template <class T>
T DoubleJson::_as(std::string_view shortKey, std::string_view longKey, Json::ValueType type) const {
    std::optional<T> converted;
    for (const Json::Value* layer : {_override, _base}) {
        for (const Json::Value* value : {&shortMember(*layer, shortKey), &FJson::member(*layer, longKey)}) {
            // The right type wins over the nearer layer: with the text "9" in the override and the
            // number 7 in the base, asInt64 returns 7. The text is at most a fallback while the
            // search goes on.
            if (hasType(*value, type)) return FJson::as<T>(*value);
            if (!converted) converted = FJson::convert<T>(*value);
        }
    }
    return converted.value_or(T());
}

std::string DoubleJson::asString(std::string_view shortKey, std::string_view longKey) const {
    return _as<std::string>(shortKey, longKey, Json::stringValue);
}

int64_t DoubleJson::asInt64(std::string_view shortKey, std::string_view longKey) const {
    return _as<int64_t>(shortKey, longKey, Json::intValue);
}

DoubleJson DoubleJson::asObject(std::string_view shortKey, std::string_view longKey) const {
    return _as(shortKey, longKey, Json::objectValue);
}

DoubleJson DoubleJson::asArray(std::string_view shortKey, std::string_view longKey) const {
    return _as(shortKey, longKey, Json::arrayValue);
}

bool DoubleJson::empty() const {
    return _shownArray().empty();
}

DoubleJson::Iterator DoubleJson::begin() const {
    return Iterator(FJson::elements(_shownArray()));
}

Json::Value DoubleJson::getMerged() const {
    Json::Value merged = *_base;
    MergeJson(merged, *_override);
    return merged;
}

void DoubleJson::MergeJson(Json::Value& target, const Json::Value& source) {
    // Merging {"a": null, "b": {"d": 3}} into {"a": 1, "b": {"c": 2}} gives {"a": 1, "b": {"c": 2,
    // "d": 3}}.
    if (source.isObject() && (target.isNull() || target.isObject())) {
        // Indexing the target adds a null member when the key is absent, and the recursion then
        // fills it.
        for (auto member = source.begin(); member != source.end(); ++member) MergeJson(target[member.name()], *member);
    } else if (!source.isNull()) {
        target = source;
    }
}
