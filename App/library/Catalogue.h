#pragma once

#include <cstdint>

#include "App/services/DoubleJson.h"

/// Where the catalogue keeps its lists of picture elements. What it lacks is an empty list.
namespace Catalogue {

/// The pictures of All Library.
DoubleJson allPictures(const DoubleJson& content);
DoubleJson tagPictures(const DoubleJson& content, int64_t tagId);

inline DoubleJson library(const DoubleJson& content) {
    return content.asObject("L", "library");
}

inline DoubleJson settings(const DoubleJson& content) {
    return content.asObject("S", "settings");
}

}  // namespace Catalogue
