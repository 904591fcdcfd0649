#pragma once

#include <algorithm>
#include <cstring>

#include "mod/core/FObjectRef.h"

/// A source of bytes over memory that it does not own.
class FBlobReader : public FObjectRef {
public:
    FBlobReader(const void* data, long long size) : data(static_cast<const unsigned char*>(data)), size(size) {}

    /// The next plain value. Past the end it answers zero and sets `error`.
    template <class T>
    T read() const {
        constexpr long long kSize = sizeof(T);
        T value{};
        if (size - position < kSize) {
            error = true;
        } else {
            forceRead(&value, kSize);
        }
        return value;
    }

    /// Copies up to `n` bytes and answers how many there were. Never sets `error`.
    long long forceRead(void* destination, long long n) const {
        n = std::min(n, size - position);
        if (n <= 0) return 0;
        std::memcpy(destination, data + position, static_cast<size_t>(n));
        position += n;
        return n;
    }

    const unsigned char* data;
    long long size;
    mutable long long position = 0;
    /// Once set it stays set, so one check can follow many reads.
    mutable bool error = false;
};
