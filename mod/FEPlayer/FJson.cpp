/*
 * Wraps the JSON library so that a value of the wrong type yields a null value or an empty
 * optional instead of an exception. `parse()` fills a document; `member()`, `element()` and
 * `elements()` walk it and answer the library's shared null value where there is nothing, so
 * lookups can be chained without checks. `convert()` tests the type before it calls one of the
 * library's readers, and integers pass through `toInteger()` for a range check that suits the
 * stored type.
 */
#include "mod/FEPlayer/FJson.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

namespace FJson {

namespace {

// Compares by value whatever the signedness: -1 as an unsigned gives nothing, where a plain cast
// would give 4294967295.
template <class T, class Source>
std::optional<T> narrow(Source number) {
    if (!std::in_range<T>(number)) return std::nullopt;
    return static_cast<T>(number);
}

template <class T>
std::optional<T> truncate(double number) {
    // The largest 64-bit integers are not doubles, but the power of two above them is.
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double whole = std::trunc(number);
    // For int, `end` is 2147483648.0, so 2147483647.9 passes as 2147483647 and 2147483648.0 gives
    // nothing. The test is negated so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(whole >= static_cast<double>(std::numeric_limits<T>::min()) && whole < end)) return std::nullopt;
    return static_cast<T>(whole);
}

template <class T>
std::optional<T> toInteger(const Json::Value& value) {
    switch (value.type()) {
        case Json::intValue: return narrow<T>(value.asLargestInt());
        case Json::uintValue: return narrow<T>(value.asLargestUInt());
        case Json::realValue: return truncate<T>(value.asDouble());
        // `convert()` lets only numbers and booleans through, so this is a boolean.
        default: return static_cast<T>(value.asBool());
    }
}

}  // namespace

bool parse(std::string_view text, Json::Value& document, std::string* error) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value parsed;
    std::string problem;
    bool isParsed = false;
    // The reader throws, rather than returning false, when the nesting exceeds "stackLimit".
    try {
        isParsed = reader->parse(text.data(), text.data() + text.size(), &parsed, &problem);
    } catch (const Json::Exception& exception) {
        problem = exception.what();
    }
    document = isParsed ? std::move(parsed) : Json::Value();
    // Assigned on success as well, so a text left from an earlier call does not linger.
    if (error) *error = std::move(problem);
    return isParsed;
}

std::string write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    return Json::writeString(builder, value) + '\n';
}

const Json::Value& member(const Json::Value& object, std::string_view key) {
    // An empty view may hold a null pointer, and `find()` wants a real range.
    const char* name = key.empty() ? "" : key.data();
    const Json::Value* found = object.isObject() ? object.find(name, name + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& element(const Json::Value& array, int64_t index) {
    // Checked before the cast: an array index has 32 bits, so 4294967296 would wrap to 0.
    if (!array.isArray() || index < 0 || index >= array.size()) return Json::Value::nullSingleton();
    return array[static_cast<Json::ArrayIndex>(index)];
}

const Json::Value& elements(const Json::Value& array) {
    // An object must not pass, because a loop over it would visit its member values.
    return array.isArray() ? array : Json::Value::nullSingleton();
}

const Json::Value& elements(const Json::Value& object, std::string_view key) {
    return elements(member(object, key));
}

template <class T>
std::optional<T> convert(const Json::Value& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // The library would turn null into an empty string, which would hide the caller's
        // fallback.
        if (value.isNull() || value.isArray() || value.isObject()) return std::nullopt;
        return value.asString();
    } else {
        if (!value.isNumeric() && !value.isBool()) return std::nullopt;
        if constexpr (std::is_same_v<T, bool>) {
            return value.asBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            // The comparison is made in double: 1e39 is too large for a float and gives nothing.
            if (!(std::abs(value.asDouble()) <= std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(value.asDouble());
        } else {
            return toInteger<T>(value);
        }
    }
}

// The template's body is visible only here, so a type missing from this list fails to link. Both
// long and long long are listed because `int64_t` is one or the other, depending on the platform.
template std::optional<bool> convert(const Json::Value&);
template std::optional<int> convert(const Json::Value&);
template std::optional<unsigned> convert(const Json::Value&);
template std::optional<long> convert(const Json::Value&);
template std::optional<unsigned long> convert(const Json::Value&);
template std::optional<long long> convert(const Json::Value&);
template std::optional<unsigned long long> convert(const Json::Value&);
template std::optional<float> convert(const Json::Value&);
template std::optional<double> convert(const Json::Value&);
template std::optional<std::string> convert(const Json::Value&);

}  // namespace FJson
