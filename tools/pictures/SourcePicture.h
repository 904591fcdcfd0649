#pragma once

#include <string>

#include "mod/core/FImage.h"

/// The long side of the largest picture that the game asks for.
inline constexpr int kFullSide = 2048;

/// An SVG, PNG or JPEG file as RGB over white, at most kFullSide on its long side. Throws PackError.
FImage loadSourcePicture(const std::string& path);

/// The picture in the same proportions with another long side.
FImage scaledTo(const FImage& picture, int longSide);
