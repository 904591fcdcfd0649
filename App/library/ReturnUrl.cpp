/*
 * Writes and reads the links that bring a player from a game back to a library grid. forGrid sets
 * the grid and the tag but no picture; pictureIn and tagIn read the same keys back through
 * numberIn.
 */
#include "App/library/ReturnUrl.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ReturnUrl {

namespace {

constexpr char kScheme[] = "rubitint";

/// The leading digits of a query value, held within the range of T.
template <class T>
int64_t numberIn(const Url& url, const char* key) {
    // Text without leading digits gives 0, so "pid=abc" names picture 0 rather than none.
    const int64_t number = std::strtoll(url.getQueryValue(key).c_str(), nullptr, 10);
    return std::clamp<int64_t>(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

}  // namespace

Url forGrid(const char* grid, int64_t tagId) {
    Url url;
    url.scheme = kScheme;
    url.path = kPath;
    url.query[kGridKey] = grid;
    if (tagId > 0) url.query[kTagKey] = std::to_string(tagId);
    return url;
}

std::optional<int64_t> pictureIn(const Url& url, const char* grid) {
    const std::string named = url.getQueryValue(kGridKey);
    if (url.path != kPath || named != grid) return std::nullopt;
    return named == kOwn ? numberIn<int32_t>(url, kPictureKey) : numberIn<int64_t>(url, kPictureKey);
}

int64_t tagIn(const Url& url) {
    return numberIn<int32_t>(url, kTagKey);
}

}  // namespace ReturnUrl
