#pragma once

#include <functional>
#include <utility>

#include "mod/core/FHeap.h"

/// A sink for bytes: hands each block to its callback or, having none, collects them in `buffer`.
class FBlobWriter : public FObjectRef {
public:
    using Callback = std::function<void(const unsigned char* const& data, const long long& n)>;

    explicit FBlobWriter(Callback callback = {}) : _callback(std::move(callback)) {}

    /// Writes the bytes of `n` plain values.
    template <class T>
    void write(const T* data, long long n) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(data);
        const long long size = n * static_cast<long long>(sizeof(T));
        if (_callback) {
            _callback(bytes, size);
        } else {
            buffer.add_array(bytes, size);
        }
    }

    template <class T>
    void write(const T& value) const {
        write(&value, 1);
    }

    mutable FHeap<unsigned char> buffer;

private:
    Callback _callback;
};
