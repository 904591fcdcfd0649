#pragma once

#include <string>

/// Renders an SVG file into a PNG file at `zoom` pixels per unit, through rsvg-convert. The PNG appears whole or not
/// at all. Throws PackError. Any thread.
void renderSvg(const std::string& svgPath, const std::string& pngPath, double zoom);
