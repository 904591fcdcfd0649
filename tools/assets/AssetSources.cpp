/*
 * Finds the source files and gives each its kind, name and density. A table ties every kind to its
 * folder, its extension and its class type in the catalogue; the folder alone decides the kind,
 * and the extension must fit it. Names are checked here, as later steps use them as file names and
 * keys without looking again.
 */
#include "tools/assets/AssetSources.h"

#include <filesystem>

#include "tools/PackError.h"
#include "tools/PackFiles.h"

namespace {

using Kind = AssetSource::Kind;

struct KindFolder {
    Kind kind;
    const char* classType;
    const char* folder;
    const char* extension;
};

// The order decides which of two files of one name is reported: a shader "Fine" is refused because
// the prefab "Fine" was there first.
constexpr KindFolder kKindFolders[] = {
    {Kind::Prefab, "prefab", "prefabs", ".json"},
    {Kind::Shader, "shader", "shaders", ".glsl"},
    {Kind::Texture, "texture", "art", ".svg"},
    {Kind::Model, "model", "models", ".glb"},
};

constexpr int kMaxDensity = 4;

AssetSource describe(const KindFolder& kind, const std::filesystem::path& path) {
    if (path.extension() != kind.extension) {
        throw PackError(path, std::string(kind.folder) + "/ holds only " + kind.extension + " files");
    }
    AssetSource source{kind.kind, path.stem(), path};
    // Tries the suffixes "@1x" to "@4x", for artwork alone: "stamp@1x" becomes the name "stamp"
    // with a density of 1. "icon@5x" fits none, keeps its "@" and is refused below.
    for (int density = 1; kind.kind == Kind::Texture && density <= kMaxDensity; ++density) {
        const std::string suffix = "@" + std::to_string(density) + "x";
        if (!source.name.ends_with(suffix)) continue;
        source.name.resize(source.name.size() - suffix.size());
        source.ownDensity = density;
    }
    // The catalogue file and the atlases, whose names have an "@", share one folder with the assets.
    if (source.name.empty() || source.name == "description" || source.name.find('@') != std::string::npos) {
        throw PackError(path, "an asset cannot be called \"" + source.name + "\"");
    }
    return source;
}

}  // namespace

AssetSources findAssetSources(const std::string& folder) {
    AssetSources sources;
    for (const KindFolder& kind : kKindFolders) {
        // Folders that do not exist give an empty list, so a kind without sources needs no case of
        // its own.
        for (const std::string& path : listFiles(folder + "/" + kind.folder)) {
            const AssetSource source = describe(kind, path);
            const auto [known, isNew] = sources.emplace(source.name, source);
            if (!isNew) throw PackError(path, "the name \"" + source.name + "\" is taken by " + known->second.path);
        }
    }
    return sources;
}

std::string classType(AssetSource::Kind kind) {
    for (const KindFolder& known : kKindFolders) {
        if (known.kind == kind) return known.classType;
    }
    // Not reached for the four kinds, as the table has a row for each.
    return {};
}
