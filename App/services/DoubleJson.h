#pragma once

#include <json/value.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "mod/core/FObjectRef.h"

/// A read-only view of two JSON values, a base and an override, in which every key has a short and a long form. The
/// short key is tried first; pass "" when there is none. Whatever is missing or does not fit reads as 0, "" or an empty
/// view, and nothing throws.
///
///     for (const DoubleJson& tag : content.asArray("T", "tags")) use(tag.asInt64("", "id"));
///
/// A view only points into its documents (see DoubleJsonRoot): it is void once one of them changes.
class DoubleJson : public FObjectRef {
public:
    /// Runs over the elements of an array view.
    class Iterator {
    public:
        explicit Iterator(const Json::Value& array) : _element(array.begin()), _end(array.end()) {}

        DoubleJson operator*() const { return {Json::Value::nullSingleton(), *_element}; }
        Iterator& operator++() {
            ++_element;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _element == _end; }

    private:
        Json::Value::const_iterator _element;
        Json::Value::const_iterator _end;
    };

    /// An empty view.
    DoubleJson() : DoubleJson(Json::Value::nullSingleton(), Json::Value::nullSingleton()) {}
    DoubleJson(const Json::Value& base, const Json::Value& override) : _base(&base), _override(&override) {}

    /// Scalars come from the override when it has one of the right type, else from the base; only then is a value of
    /// another type converted.
    std::string asString(std::string_view shortKey, std::string_view longKey) const;
    int64_t asInt64(std::string_view shortKey, std::string_view longKey) const;

    /// An object keeps both layers, so that its own keys are overridden one by one.
    DoubleJson asObject(std::string_view shortKey, std::string_view longKey) const;
    /// The override's array, even an empty one, hides the base's whole.
    DoubleJson asArray(std::string_view shortKey, std::string_view longKey) const;

    bool empty() const;
    /// A view that is no array has no elements. The iterator may outlive the view, but not its documents.
    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

    /// A copy of the base with the override merged into it.
    Json::Value getMerged() const;

    /// Objects merge member by member; any other `source` but null replaces `target`.
    static void MergeJson(Json::Value& target, const Json::Value& source);

private:
    DoubleJson _as(std::string_view shortKey, std::string_view longKey, Json::ValueType type) const;
    template <class T>
    T _as(std::string_view shortKey, std::string_view longKey, Json::ValueType type) const;
    const Json::Value& _shownArray() const { return _override->isArray() ? *_override : *_base; }

    const Json::Value* _base;
    const Json::Value* _override;
};
