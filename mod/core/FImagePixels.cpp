// FImage's operations on pixels: copying, turning, trimming and drawing.

#include <cmath>
#include <cstdlib>

#include "mod/core/FImage.h"

namespace {

/// Fills every pixel of `out` from the place in `source` that `sourceOf(x, y)` names, with zero outside it.
template <class Mapping>
void remap(const FImage& source, FImage& out, Mapping sourceOf) {
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const auto from = sourceOf(x, y);
            if (from.x >= 0 && from.y >= 0 && from.x < source.width && from.y < source.height) {
                const unsigned char* pixel = source.pixelAt(static_cast<int>(from.x), static_cast<int>(from.y));
                std::copy_n(pixel, out.channels, out.pixelAt(x, y));
            } else {
                std::fill_n(out.pixelAt(x, y), out.channels, 0);
            }
        }
    }
}

}  // namespace

bool FImage::getSubImage(FImage& out, const vec4_t<int>& rect) const {
    const int x = std::max(rect.x, 0);
    const int y = std::max(rect.y, 0);
    const int w = std::min(width - x, rect.w);
    const int h = std::min(height - y, rect.h);
    if (&out == this || w <= 0 || h <= 0 || !out.alloc(w, h, channels)) return false;
    for (int row = 0; row < h; ++row) std::copy_n(pixelAt(x, y + row), out.stride(), out.pixelAt(0, row));
    return true;
}

void FImage::drawSubImage(const FImage& image, int x, int y) {
    if (image.channels != channels || x < 0 || y < 0 || x >= width) return;
    const int rowLength = std::min(image.width, width - x) * channels;
    const int rows = std::min(image.height, height - y);
    for (int row = 0; row < rows; ++row) std::copy_n(image.pixelAt(0, row), rowLength, pixelAt(x, y + row));
}

bool FImage::rotateLeft(FImage& out) const {
    if (&out == this || !out.alloc(height, width, channels)) return false;
    remap(*this, out, [this](int x, int y) { return vec2_t<int>{width - 1 - y, x}; });
    return true;
}

bool FImage::rotateRight(FImage& out) const {
    if (&out == this || !out.alloc(height, width, channels)) return false;
    remap(*this, out, [this](int x, int y) { return vec2_t<int>{y, height - 1 - x}; });
    return true;
}

void FImage::rotate(FImage& out, float angle, const vec2_t<float>& centre) const {
    if (&out == this || out.channels != channels) return;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    remap(*this, out, [&](int x, int y) {
        const float dx = static_cast<float>(x) - centre.x;
        const float dy = static_cast<float>(y) - centre.y;
        return vec2_t<float>{std::round(centre.x + cosine * dx - sine * dy),
                             std::round(centre.y + cosine * dy + sine * dx)};
    });
}

void FImage::calcTrimmed(vec4_t<int>& trim) const {
    trim = {width, height, width, height};
    for (int y = 0; y < height && channels > 0; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixelAt(x, y)[channels - 1] == 0) continue;
            trim = {std::min(trim.x, x), std::min(trim.y, y), std::min(trim.w, width - 1 - x), height - 1 - y};
        }
    }
    trim.w = std::min(trim.w, width - trim.x);
    trim.h = std::min(trim.h, height - trim.y);
}

bool FImage::convert1to4(unsigned int rgba) {
    FImageBuffer coloured;
    if (channels != 1 || !coloured.alloc(width, height, 4)) return false;
    unsigned char* out = coloured.pixels.items;
    for (const unsigned char alpha : pixels) {
        for (const int shift : {0, 8, 16}) *out++ = static_cast<unsigned char>(rgba >> shift);
        *out++ = alpha;
    }
    FImageBuffer::operator=(std::move(coloured));
    return true;
}

void FImage::drawLine(const vec2_t<int>& a, const vec2_t<int>& b, const unsigned char* pixel) {
    // Always walked from the same end, so that the order of the points does not change the pixels.
    const auto [from, to] = std::minmax(a, b);
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = std::llabs(static_cast<long long>(to.y) - from.y);
    const int stepY = to.y < from.y ? -1 : 1;

    vec2_t<int> point = from;
    for (long long error = dx - dy; point != to;) {
        drawRectSolid(point, point, pixel);
        const long long doubled = 2 * error;
        if (doubled >= -dy) {
            error -= dy;
            ++point.x;
        }
        if (doubled <= dx) {
            error += dx;
            point.y += stepY;
        }
    }
    drawRectSolid(to, to, pixel);
}

void FImage::drawRect(const vec2_t<int>& a, const vec2_t<int>& b, const unsigned char* pixel) {
    for (const vec2_t<int> corner : {vec2_t<int>{a.x, b.y}, vec2_t<int>{b.x, a.y}}) {
        drawRectSolid(a, corner, pixel);
        drawRectSolid(corner, b, pixel);
    }
}

void FImage::drawRectSolid(const vec2_t<int>& a, const vec2_t<int>& b, const unsigned char* pixel) {
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [top, bottom] = std::minmax(a.y, b.y);
    for (int y = std::max(top, 0); y <= bottom && y < height; ++y) {
        for (int x = std::max(left, 0); x <= right && x < width; ++x) std::copy_n(pixel, channels, pixelAt(x, y));
    }
}
