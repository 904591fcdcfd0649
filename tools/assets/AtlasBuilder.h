#pragma once

#include <json/value.h>

#include <string>

#include "tools/assets/AssetSources.h"

/// Renders the artwork among `sources`, writes its atlases into `folder` and answers their catalogue entries, an array.
/// What `cache` holds from an earlier run is not done again. Both folders end in "/". Throws PackError.
Json::Value buildAtlases(const AssetSources& sources, const std::string& folder, const std::string& cache);
