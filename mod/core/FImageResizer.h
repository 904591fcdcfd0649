#pragma once

#include "mod/core/FImageBuffer.h"

/// Scales an image, the width first and then the height: an exact area average along an axis that shrinks, Lanczos
/// interpolation of radius 2 along one that grows. Built for T = unsigned char.
template <class T = unsigned char>
class FImageResizer {
public:
    /// Makes `dst`, which may be `src`, the source at the new size. False, leaving `dst` as it was, when the source is
    /// empty, a size is not positive or memory runs out.
    static bool resize(const FImageBuffer<T>& src, int width, int height, FImageBuffer<T>& dst);

private:
    struct Axis;

    static bool _resizeAxis(const T* src, const Axis& axis, T* dst);
    static bool _shrink(const T* src, const Axis& axis, T* dst);
    static bool _grow(const T* src, const Axis& axis, T* dst);
    static float _lanczos(float x);
};

extern template class FImageResizer<unsigned char>;
