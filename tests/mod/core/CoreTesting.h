#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "mod/core/FFile.h"
#include "mod/core/FImage.h"

using Bytes = std::vector<unsigned char>;

template <class T, class Referencer>
std::vector<T> itemsOf(const FHeap<T, Referencer>& heap) {
    return {heap.begin(), heap.end()};
}

inline std::string textOf(const FHeap<unsigned char>& heap) {
    return {heap.begin(), heap.end()};
}

inline Bytes fixture(const std::string& name) {
    FHeap<unsigned char> file;
    EXPECT_TRUE(FFile::file_read(FIXTURES_DIR + name, file)) << name;
    return itemsOf(file);
}

/// Bytes that do not compress, the same on every run.
inline Bytes noise(size_t size) {
    Bytes bytes(size);
    unsigned state = 1;
    for (unsigned char& byte : bytes) byte = (state = state * 1664525 + 1013904223) >> 24;
    return bytes;
}

inline FImage imageOf(int width, int height, int channels, const Bytes& values) {
    FImage image;
    EXPECT_TRUE(image.alloc(width, height, channels));
    EXPECT_EQ(image.pixels.count, std::ssize(values));
    std::ranges::copy(values, image.pixels.items);
    return image;
}
