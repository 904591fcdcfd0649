#pragma once

#include <map>
#include <string>

/// One source file of the catalogue. Its name, without folders and extension, is both its name and its GUID there.
struct AssetSource {
    enum class Kind { Prefab, Shader, Texture, Model };

    Kind kind;
    std::string name;
    std::string path;
    /// The N of artwork named "NAME@Nx.svg", which asks for a texture of its own at N pixels per point; otherwise 0.
    int ownDensity = 0;
};

/// By name.
using AssetSources = std::map<std::string, AssetSource>;

/// Every source below `folder`. Throws PackError for two of one name, and for a file that is not what its folder holds.
AssetSources findAssetSources(const std::string& folder);

/// The "classtype" of a kind in the catalogue.
std::string classType(AssetSource::Kind kind);
