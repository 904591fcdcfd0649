#pragma once

#include <cstdint>
#include <string>

#include "mod/core/FObjectRef.h"
#include "mod/core/FObjectsHeap.h"

/// The tags that the content server knows. The app ships with a list; a newer one from the server is saved as
/// "tags.jdb" in the documents directory and wins from then on. Main thread only.
class TagsDB {
public:
    struct Tag : FObjectRef {
        explicit Tag(int64_t id = 0, std::string tag = {}) : id(id), tag(std::move(tag)) {}

        int64_t id;
        std::string tag;
    };

    /// Reads the saved list, or else the shipped one. A failure is reported and leaves no tags.
    void load();

    /// Saves `version` and `tags`. A failure is reported and leaves the earlier file whole.
    void save() const;

    FObjectsHeap<Tag> tags;
    int64_t version = 0;
};
