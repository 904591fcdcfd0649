#pragma once

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "mod/core/FHeap.h"

/// A rectangle of pixels: rows from the top with no gap between them, a pixel's channels side by side.
template <class T = unsigned char, class Referencer = FReferencerNone>
class FImageBuffer : public FObjectRef {
public:
    /// width x height x channels values.
    FHeap<T, Referencer> pixels;
    int channels = 0;
    int width = 0;
    int height = 0;

    FImageBuffer() = default;
    FImageBuffer(const FImageBuffer& other) : FObjectRef() { set(other, true); }
    FImageBuffer(FImageBuffer&& other) noexcept { *this = std::move(other); }

    FImageBuffer& operator=(const FImageBuffer& other) {
        set(other, true);
        return *this;
    }
    FImageBuffer& operator=(FImageBuffer&& other) noexcept {
        pixels = std::move(other.pixels);
        channels = std::exchange(other.channels, 0);
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        return *this;
    }

    bool isEmpty() const { return pixels.isEmpty(); }
    /// The number of values in a row.
    long long stride() const { return static_cast<long long>(width) * channels; }
    /// The first channel of the pixel at (x, y), which must lie in the image.
    T* pixelAt(int x, int y) { return pixels.items + _indexOf(x, y); }
    const T* pixelAt(int x, int y) const { return pixels.items + _indexOf(x, y); }

    /// Gives the image a size WITHOUT writing its values; the block keeps what it held. False, leaving the image
    /// empty, when a size is negative, the values would number over INT_MAX, or there is no block to hold them
    /// (memory ran out, or a size is 0 and nothing was allocated before).
    bool alloc(int newWidth, int newHeight, int newChannels) {
        const long long area = static_cast<long long>(newWidth) * newHeight;
        const bool isSound =
            std::min({newWidth, newHeight, newChannels}) >= 0 && area <= INT_MAX && area * newChannels <= INT_MAX;
        if (!isSound || !pixels.reserve(area * newChannels) || !pixels.items) {
            clear(false);
            return false;
        }
        width = newWidth;
        height = newHeight;
        channels = newChannels;
        return true;
    }

    void clear(bool freeMemory = true) {
        pixels.clear(freeMemory);
        channels = width = height = 0;
    }

    /// Becomes a copy of `other`, in its present block unless `freeMemory`. False, and empty, when memory runs out.
    bool set(const FImageBuffer& other, bool freeMemory = true) {
        if (this == &other) return true;
        clear(freeMemory);
        if (!pixels.reserve(other.pixels.count)) return false;
        std::copy(other.pixels.begin(), other.pixels.end(), pixels.begin());
        channels = other.channels;
        width = other.width;
        height = other.height;
        return true;
    }

    /// Keeps only (x0, y0) up to but not including (x1, y1), in place. Empty when that misses the image.
    void crop(int x0, int y0, int x1, int y1) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, width);
        y1 = std::min(y1, height);
        if (x0 >= x1 || y0 >= y1) return clear(false);
        const size_t rowLength = static_cast<size_t>(x1 - x0) * channels;
        for (int y = y0; y < y1; ++y) {
            std::memmove(pixels.items + (y - y0) * rowLength, pixelAt(x0, y), rowLength * sizeof(T));
        }
        alloc(x1 - x0, y1 - y0, channels);
    }

    /// Keeps the largest centred square.
    void cropToSquare() {
        const int side = std::min(width, height);
        const int x0 = (width - side) / 2;
        const int y0 = (height - side) / 2;
        crop(x0, y0, x0 + side, y0 + side);
    }

private:
    long long _indexOf(int x, int y) const { return (static_cast<long long>(y) * width + x) * channels; }
};
