#pragma once

#include "tools/pictures/ContainerWriter.h"

/// The pictures that are measured: overlapping discs, 2048 pixels square, in 24 colours, which is the most that the
/// packer gives a picture.
namespace Picture {

inline constexpr int kSide = 2048;
inline constexpr int kColors = 24;
/// The side of the colour map in the game's own pictures.
inline constexpr int kUsualMap = 512;

/// Discs all over.
Container discs();

/// The share of meadow()'s height that is sky.
inline constexpr double kSkyShare = 0.8;
/// Discs below a sky of one colour. The game starts with that colour, so a brush in the sky paints every pixel it
/// covers: the most work that a step can be.
Container meadow(int mapSide);

}  // namespace Picture
