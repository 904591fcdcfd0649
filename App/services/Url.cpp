/*
 * Splits an address into scheme, host, path and query, and joins those parts again. Parsing works
 * on one view that shrinks from the front: takeUntil cuts off a part and leaves the separator in
 * place, then skip removes it and tells whether it was there. Escaping happens only on the way
 * out, in getQueryString, on which the hash builds too.
 */
#include "App/services/Url.h"

#include <vector>

#include "App/services/AppUtils.h"
#include "mod/core/FUtils.h"

namespace {

/// Takes what precedes the first `separator` off the front of `text`; all of it when there is none.
std::string takeUntil(std::string_view& text, std::string_view separator) {
    // Without a separator find gives npos, and substr then takes the whole text.
    const std::string front(text.substr(0, text.find(separator)));
    text.remove_prefix(front.size());
    return front;
}

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool isAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void Url::set(std::string_view text) {
    // The text may be one of this Url's own parts.
    const std::string copy(text);
    std::string_view rest = copy;
    clear();

    scheme = FUtils::str_tolower(takeUntil(rest, "://"));
    if (!skip(rest, "://")) return;
    host = FUtils::str_tolower(takeUntil(rest, "/"));
    path = takeUntil(rest, "?");
    if (!skip(rest, "?")) return;

    std::vector<std::string> pairs;
    FUtils::split(std::string(rest), "&", pairs, 0);
    for (std::string_view pair : pairs) {
        if (pair.empty()) continue;
        const std::string key = takeUntil(pair, "=");
        skip(pair, "=");
        // When a key is repeated, the last value wins.
        query[key] = pair;
    }
}

void Url::clear() {
    scheme.clear();
    host.clear();
    path.clear();
    query.clear();
}

std::string Url::getUrl() const {
    return scheme + "://" + host + path;
}

std::string Url::getQueryString() const {
    std::string text;
    for (const auto& [key, value] : query) {
        if (!text.empty()) text += '&';
        text += escape(key) + '=' + escape(value);
    }
    return text;
}

std::string Url::getQueryValue(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
}

std::string Url::getStrHash() const {
    // The query is a sorted map, so the order in which parameters were given does not change the
    // hash.
    return AppUtils::hash(getUrl() + '?' + getQueryString());
}

std::string Url::escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (isAsciiAlphanumeric(c)) {
            escaped += c;
        } else {
            // The cast matters where char is signed: byte 0xE9 would otherwise be widened to a
            // negative int and print as %FFFFFFE9 instead of %E9.
            escaped += string_format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}
