/*
 * Copies the current surface into an RGB image with the top row first, and answers questions about
 * its colours. Callers give positions in points from the bottom-left corner; these are scaled to
 * pixels, and _pixel() alone turns the row around and checks the bounds for reading. Colours are
 * compared by their largest channel difference, both in IsColor() and between two screenshots.
 */
#include "tests/support/Screenshot.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

namespace {

int distance(engine::Color3B a, engine::Color3B b) {
    // (10, 20, 30) and (12, 20, 25) are 5 apart, the largest of 2, 0 and 5.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P2(IsNear, color, tolerance, "") {
    return distance(arg, color) <= tolerance;
}

}  // namespace

Screenshot::Screenshot(int width, int height, float scale) : _scale(scale) {
    std::vector<engine::Color4B> rgba(static_cast<size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    _image.alloc(width, height, 3);
    const engine::Color4B* source = rgba.data();
    // GL delivers the bottom row first, so the image is filled from its last row upwards. Of each
    // four bytes the first three are copied, which drops alpha.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) std::memcpy(_image.pixelAt(x, y), source++, 3);
    }
}

engine::Color3B Screenshot::at(engine::Vec2 point) const {
    // Rounding down keeps a point just off the left or bottom edge off the screen: -0.3 becomes
    // -1, which _pixel() reports, where a plain cast would give pixel 0.
    return _pixel(static_cast<int>(std::floor(point.x * _scale)), static_cast<int>(std::floor(point.y * _scale)));
}

int Screenshot::count(const engine::Rect& area, const testing::Matcher<engine::Color3B>& matcher) const {
    // Edges are rounded to whole pixels and kept within the image, so areas that share an edge
    // neither overlap nor leave a gap. At scale 2, x = 1.25 and width = 2 give the edges 3 and 7,
    // four columns.
    const auto edge = [this](float points, int limit) {
        return std::clamp<int>(std::lround(points * _scale), 0, limit);
    };
    const int right = edge(area.x + area.width, _image.width);
    const int top = edge(area.y + area.height, _image.height);
    int matching = 0;
    for (int y = edge(area.y, top); y < top; ++y) {
        for (int x = edge(area.x, right); x < right; ++x) matching += matcher.Matches(_pixel(x, y));
    }
    return matching;
}

int Screenshot::differenceFrom(const Screenshot& other, int tolerance) const {
    if (_image.width != other._image.width || _image.height != other._image.height) {
        ADD_FAILURE() << "The screenshots differ in size";
        // Every pixel counts as different, so a caller that expects few differences fails too.
        return _image.width * _image.height;
    }
    int different = 0;
    for (int y = 0; y < _image.height; ++y) {
        for (int x = 0; x < _image.width; ++x) different += distance(_pixel(x, y), other._pixel(x, y)) > tolerance;
    }
    return different;
}

void Screenshot::save(const std::string& path) const {
    EXPECT_TRUE(_image.save(path, FImage::PNG())) << "Cannot write " << path;
}

engine::Color3B Screenshot::_pixel(int x, int yFromBottom) const {
    if (x < 0 || x >= _image.width || yFromBottom < 0 || yFromBottom >= _image.height) {
        ADD_FAILURE() << "The pixel (" << x << ", " << yFromBottom << ") is off the screen";
        return {};
    }
    // In an image 100 pixels high, row 0 from the bottom is row 99 of the image.
    const unsigned char* pixel = _image.pixelAt(x, _image.height - 1 - yFromBottom);
    return {pixel[0], pixel[1], pixel[2]};
}

testing::Matcher<engine::Color3B> IsColor(int red, int green, int blue, int tolerance) {
    const engine::Color3B color{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
    return IsNear(color, tolerance);
}

void engine::PrintTo(const Color3B& color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}
