/*
 * Maps keys to shared textures and fills them from image files. load and reload both go through
 * fillFromFile, and reload refills the same Texture objects, so pointers held elsewhere stay good
 * across a lost context.
 */
#include "mod/engine/TextureCache.h"

#include "mod/core/FImage.h"
#include "mod/engine/AssetFiles.h"

namespace engine {

namespace {

bool fillFromFile(Texture& texture, const std::string& path) {
    FHeap<uint8_t> bytes;
    FImage image;
    // The channel count serves directly as the PixelFormat, whose values are bytes per pixel.
    return readAssetFile(path, bytes) && image.load(bytes.items, bytes.count) &&
           texture.upload(static_cast<PixelFormat>(image.channels), image.width, image.height, image.pixels.items,
                          false);
}

}  // namespace

Texture* TextureCache::load(const std::string& path) {
    if (Texture* cached = find(path)) return cached;
    FObjectWrapper<Texture> texture = new Texture;
    // A failure is not cached, so the next call reads the file again.
    if (!fillFromFile(*texture, path)) return nullptr;
    add(path, texture);
    return texture;
}

void TextureCache::add(const std::string& key, Texture* texture) {
    if (texture) _textures[key] = texture;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = _textures.find(key);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& key) {
    _textures.erase(key);
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::reload() {
    for (const auto& [path, texture] : _textures) {
        // The key is used as a path here.
        if (texture->feIsRecreatable) fillFromFile(*texture, path);
    }
}

}  // namespace engine
