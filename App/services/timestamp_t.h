#pragma once

#include <compare>
#include <cstdint>

/// A moment of the wall clock, counted from 1970. Both fields 0 means "never".
struct timestamp_t {
    int64_t seconds = 0;
    int32_t microseconds = 0;

    static timestamp_t now();

    bool isNever() const { return *this == timestamp_t(); }
    auto operator<=>(const timestamp_t&) const = default;
};
