#include "mod/core/FImageResizer.h"

#include <array>
#include <cmath>

namespace {

constexpr int kRadius = 2;
constexpr int kTapCount = 2 * kRadius;
constexpr float kPi = 3.1415927f;
constexpr double kLargestValue = 255;

/// The source positions that one destination position is mixed from.
struct Taps {
    std::array<int, kTapCount> positions;
    std::array<double, kTapCount> weights;
    double totalWeight;
};

}  // namespace

/// An image seen along one axis: `lines` sequences of positions, each position a run of `values` neighbouring values.
/// Across, a line is a row and a position a pixel; downwards, the image is one line and a position a whole row.
template <class T>
struct FImageResizer<T>::Axis {
    long long lines;
    long long oldSize;
    long long newSize;
    long long values;
};

template <class T>
bool FImageResizer<T>::resize(const FImageBuffer<T>& src, int width, int height, FImageBuffer<T>& dst) {
    if (src.isEmpty() || width <= 0 || height <= 0) return false;
    FImageBuffer<T> across;
    FImageBuffer<T> result;
    const bool isDone =
        across.alloc(width, src.height, src.channels) && result.alloc(width, height, src.channels) &&
        _resizeAxis(src.pixels.items, {src.height, src.width, width, src.channels}, across.pixels.items) &&
        _resizeAxis(across.pixels.items, {1, src.height, height, across.stride()}, result.pixels.items);
    if (isDone) dst = std::move(result);
    return isDone;
}

template <class T>
bool FImageResizer<T>::_resizeAxis(const T* src, const Axis& axis, T* dst) {
    if (axis.newSize < axis.oldSize) return _shrink(src, axis, dst);
    if (axis.newSize > axis.oldSize) return _grow(src, axis, dst);
    std::copy_n(src, axis.lines * axis.oldSize * axis.values, dst);
    return true;
}

// Measured in units of which a source position spans newSize and a destination position oldSize, every overlap is a
// whole number.
template <class T>
bool FImageResizer<T>::_shrink(const T* src, const Axis& axis, T* dst) {
    FHeap<float> sums;
    if (!sums.reserve(axis.values)) return false;
    sums.fill0();

    // Lines end on a whole position on both sides, so they can be walked as one.
    long long missing = axis.oldSize;
    for (long long position = 0; position < axis.lines * axis.oldSize; ++position, src += axis.values) {
        const long long overlap = std::min(axis.newSize, missing);
        for (long long i = 0; i < axis.values; ++i) sums[i] += static_cast<float>(overlap * src[i]);
        missing -= overlap;
        if (missing > 0) continue;

        const long long leftOver = axis.newSize - overlap;
        for (long long i = 0; i < axis.values; ++i) {
            *dst++ = static_cast<T>(sums[i] / static_cast<float>(axis.oldSize));
            sums[i] = static_cast<float>(leftOver * src[i]);
        }
        missing = axis.oldSize - leftOver;
    }
    return true;
}

template <class T>
bool FImageResizer<T>::_grow(const T* src, const Axis& axis, T* dst) {
    FHeap<Taps> table;
    if (!table.reserve(axis.newSize)) return false;
    for (long long position = 0; position < axis.newSize; ++position) {
        // In whole numbers, so that the last position falls exactly on the last source position.
        const auto [base, remainder] = std::lldiv(position * (axis.oldSize - 1), axis.newSize - 1);
        const double fraction = static_cast<double>(remainder) / static_cast<double>(axis.newSize - 1);
        Taps& taps = table[position] = {};
        for (int tap = 0; tap < kTapCount; ++tap) {
            const int offset = tap + 1 - kRadius;
            taps.positions[tap] = static_cast<int>(std::clamp(base + offset, 0LL, axis.oldSize - 1));
            // The kernel is not quite 0 at whole distances, and truncation would turn that into a darker pixel.
            taps.weights[tap] = remainder == 0 && offset != 0 ? 0 : _lanczos(static_cast<float>(fraction - offset));
            taps.totalWeight += taps.weights[tap];
        }
    }

    for (long long line = 0; line < axis.lines; ++line, src += axis.oldSize * axis.values) {
        for (const Taps& taps : table) {
            for (long long i = 0; i < axis.values; ++i) {
                double sum = 0;
                for (int tap = 0; tap < kTapCount; ++tap) {
                    sum += taps.weights[tap] * src[taps.positions[tap] * axis.values + i];
                }
                *dst++ = static_cast<T>(std::clamp(sum / taps.totalWeight, 0.0, kLargestValue));
            }
        }
    }
    return true;
}

template <class T>
float FImageResizer<T>::_lanczos(float x) {
    if (std::abs(x) >= kRadius) return 0;
    if (x == 0) return 1;
    const float angle = kPi * x;
    return std::sin(angle) * std::sin(angle / kRadius) / (angle * angle / kRadius);
}

template class FImageResizer<unsigned char>;
