#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// JSON without exceptions. The JSON library throws when a value has another type than its reader expects, and most
/// of our documents come from a server or from storage, so everything is read through these functions. Any thread.
///
///     Json::Value document;
///     if (!FJson::parse(text, document)) return false;
///     for (const Json::Value& tag : FJson::elements(document, "tags")) {
///         add(FJson::get<int64_t>(tag, "id"), FJson::get<std::string>(tag, "tag"));
///     }
namespace FJson {

/// Arrays and objects nested deeper than this are refused, so that no document can exhaust the stack.
inline constexpr int kMaxDepth = 256;

/// Reads one value; comments are allowed. On failure `document` is null and `error`, when given, says where and why.
bool parse(std::string_view text, Json::Value& document, std::string* error = nullptr);
inline bool parse(std::span<const uint8_t> bytes, Json::Value& document, std::string* error = nullptr) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), document, error);
}

/// `value` on one line without spaces, followed by a newline.
std::string write(const Json::Value& value);

/// The member `key`; the null value when there is none or `object` is no object.
const Json::Value& member(const Json::Value& object, std::string_view key);

/// The element at `index`; the null value when there is none or `array` is no array.
const Json::Value& element(const Json::Value& array, int64_t index);

/// What to loop over: `array` itself, or the null value (no elements, size 0) when it is no array.
const Json::Value& elements(const Json::Value& array);
const Json::Value& elements(const Json::Value& object, std::string_view key);

/// `value` as the JSON library converts it: reals are truncated to integers, booleans count as 0 and 1, and numbers
/// and booleans have a text form. Nothing for null, for a type that does not convert and for a number out of range.
/// T is bool, int, unsigned, long, long long, their unsigned forms, float, double or std::string.
template <class T>
std::optional<T> convert(const Json::Value& value);

/// `value` as a T, or `fallback` where convert() gives nothing.
template <class T>
T as(const Json::Value& value, const T& fallback = T()) {
    return convert<T>(value).value_or(fallback);
}

/// The member `key` as a T, or `fallback`.
template <class T>
T get(const Json::Value& object, std::string_view key, const T& fallback = T()) {
    return as<T>(member(object, key), fallback);
}

}  // namespace FJson
