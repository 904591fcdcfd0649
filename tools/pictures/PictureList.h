#pragma once

#include <set>
#include <vector>

#include "tools/pictures/PicturePacker.h"

/// The file list.json of a folder of pictures; docs/pictures.md describes it.
struct PictureList {
    struct Tag {
        int64_t id;
        std::string title;
        /// Opaque, red in the low byte.
        uint32_t color;
    };
    struct Picture : PictureSource {
        std::set<std::string> tags;
    };

    std::vector<Tag> tags;
    /// The newest first.
    std::vector<Picture> pictures;

    /// Throws PackError for a list that is not whole and consistent.
    static PictureList read(const std::string& folder);

    /// The server's static catalogue, less the daily pictures.
    Json::Value catalogue() const;
    /// What the app ships as "tags.jdb" and as "preparedinfo.json".
    Json::Value tagCatalogue() const;
    Json::Value descriptions() const;
};
