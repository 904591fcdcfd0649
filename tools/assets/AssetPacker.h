#pragma once

#include <string>

/// Where packAssets reads and writes.
struct AssetFolders {
    /// Holds prefabs/, shaders/, art/, models/ and bins/; any of them may be missing.
    std::string source;
    /// Receives "fassets/", which belongs to the packer alone, and "bins/", which it shares with the pictures.
    std::string output;
    /// Receives "art/", which may be deleted at any time.
    std::string cache;
};

/// Packs every source, rewriting only the files that change. Throws PackError.
void packAssets(const AssetFolders& folders);
