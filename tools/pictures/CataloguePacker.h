#pragma once

#include <string>

/// Where packCatalogue reads and writes.
struct CatalogueFolders {
    /// The pictures and their list.json.
    std::string source;
    /// Receives all that a content server holds. Picture files that are no longer listed are deleted.
    std::string content;
    /// The app's assets: receives the tutorial pictures, "tags.jdb" and "preparedinfo.json". Optional.
    std::string assets;
    /// Keeps packed pictures between runs, so that only changed ones are packed again. Optional.
    std::string cache;
};

/// Packs every listed picture, on all cores, and writes the catalogue last. Throws PackError.
void packCatalogue(const CatalogueFolders& folders);
