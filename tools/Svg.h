#pragma once

#include <string>

/// Renders an SVG file into a PNG file at `zoom` pixels per unit, through rsvg-convert. The PNG appears whole or not
/// at all. Throws PackError. Any thread.
void renderSvg(const std::string& svgPath, const std::string& pngPath, double zoom);

/// The same as the bytes of a PNG file, as large as fits a square of `side` pixels.
std::string renderSvgToFit(const std::string& svgPath, int side);
