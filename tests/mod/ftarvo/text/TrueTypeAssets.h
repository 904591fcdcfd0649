#pragma once

#include "tests/support/Harness.h"

inline constexpr char kTrueTypeName[] = "text.ttf";

/// An asset folder whose only raw data file is the installed Roboto, under kTrueTypeName.
inline std::string trueTypeAssets() {
    const std::string folder = scratchFolder() + "/assets";
    writeFile(folder + "/bins/" + kTrueTypeName,
              readFile("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"));
    return folder;
}
