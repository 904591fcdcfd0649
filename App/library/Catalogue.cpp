/*
 * Picks a list of pictures out of the catalogue by scanning its categories or tags for an id.
 */
#include "App/library/Catalogue.h"

namespace Catalogue {

namespace {

constexpr int64_t kAllLibraryCategory = 3;

DoubleJson picturesOfFirst(const DoubleJson& groups, std::string_view idKey, int64_t id) {
    for (const DoubleJson& group : groups) {
        // The first group with the id wins, even if its list is empty; later ones are not looked
        // at.
        if (group.asInt64("", idKey) == id) return group.asArray("P", "pics");
    }
    return {};
}

}  // namespace

DoubleJson allPictures(const DoubleJson& content) {
    return picturesOfFirst(library(content).asArray("C", "categories"), "cid", kAllLibraryCategory);
}

DoubleJson tagPictures(const DoubleJson& content, int64_t tagId) {
    return picturesOfFirst(content.asArray("T", "tags"), "id", tagId);
}

}  // namespace Catalogue
