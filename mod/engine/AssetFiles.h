#pragma once

#include <cstdint>
#include <string>

#include "mod/core/FHeap.h"

namespace engine {

/// Names the folder of the application's read-only assets. Called once, before anything is read.
void setAssetFolder(const std::string& folder);

/// Reads a whole file: an asset when the path is relative, otherwise the file of that name. False when it cannot.
bool readAssetFile(const std::string& path, FHeap<uint8_t, FReferencerNone>& bytes);

}  // namespace engine
