/*
 * Keeps one table from names to plain font pointers, which registration fills, lookups search and
 * a dying font clears of itself.
 */
#include "mod/ftarvo/font/FFontCache.h"

#include <map>

namespace {

/// Never destroyed: a font may outlive the library's static objects, and still unregisters itself.
std::map<std::string, FFont*>& fontsByName() {
    static auto* fonts = new std::map<std::string, FFont*>;
    return *fonts;
}

}  // namespace

void FFontCache::registerFont(const std::string& name, FFont* font) {
    fontsByName()[name] = font;
}

void FFontCache::unregisterFont(const FFont* font) {
    // A font may stand under several names, so the search does not stop at the first match.
    std::erase_if(fontsByName(), [font](const auto& entry) { return entry.second == font; });
}

FFont* FFontCache::font(const std::string& name) {
    const auto found = fontsByName().find(name);
    return found == fontsByName().end() ? nullptr : found->second;
}

std::string FFontCache::name(const FFont* font) {
    for (const auto& [name, registered] : fontsByName()) {
        if (registered == font) return name;
    }
    return {};
}

std::vector<std::string> FFontCache::names() {
    std::vector<std::string> names;
    for (const auto& entry : fontsByName()) names.push_back(entry.first);
    return names;
}
