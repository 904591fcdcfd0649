#pragma once

#include <string>

class FImage;

/// The picture of the sweeps: a few upright bands of one colour each. They grow narrower from left to right, so the
/// game offers them in that order, and one stroke paints one band.
namespace BandPicture {

inline constexpr int kBands = 4;

/// Serves as the game container and as the icon.
std::string container();

/// How many strokes a progress map holds; -1 when no number of whole strokes gives that map.
int strokesIn(const FImage& progress);

/// The painted share of the picture after so many strokes.
double shareAfter(int strokes);

/// Whether a colouring order covers the picture and shows the bands one after the other.
bool isWholeReplay(const FImage& order);

}  // namespace BandPicture
