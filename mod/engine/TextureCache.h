#pragma once

#include <map>
#include <string>

#include "mod/engine/Texture.h"

namespace engine {

/// Textures by key, each held by one reference. The director owns the one cache.
class TextureCache {
public:
    using Textures = std::map<std::string, FObjectWrapper<Texture>>;

    /// The texture of a PNG or JPEG asset file, cached under its path and read again after a lost context.
    /// Null when the file cannot be used.
    Texture* load(const std::string& path);
    /// Caches a texture that the caller made, in place of any other under that key.
    void add(const std::string& key, Texture* texture);
    /// Null when there is none.
    Texture* find(const std::string& key) const;
    void remove(const std::string& key);
    /// Drops every texture that only the cache holds.
    void removeUnused();
    /// Fills the recreatable textures again, in a new context.
    void reload();

    const Textures& textures() const { return _textures; }

private:
    Textures _textures;
};

}  // namespace engine
