#pragma once

#include <compare>
#include <concepts>

/// A point or a size. Ordered by x, then y, so that it can key a map.
template <class T>
struct vec2_t {
    T x{};
    T y{};

    static const vec2_t zero;

    constexpr vec2_t operator+(const vec2_t& other) const { return {x + other.x, y + other.y}; }
    constexpr vec2_t operator-(const vec2_t& other) const { return {x - other.x, y - other.y}; }
    constexpr vec2_t operator*(T factor) const { return {x * factor, y * factor}; }
    constexpr vec2_t operator/(T divisor) const { return {x / divisor, y / divisor}; }
    auto operator<=>(const vec2_t&) const = default;
};

template <class T>
struct vec3_t {
    T x{};
    T y{};
    T z{};

    static const vec3_t zero;

    bool operator==(const vec3_t&) const = default;

    /// Converts to the engine's vector of three floats, which this layer cannot name.
    template <class Vector>
    requires std::same_as<decltype(Vector::z), float> &&(sizeof(Vector) == 3 * sizeof(float)) constexpr
    operator Vector() const {
        return Vector{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

/// A rectangle (origin and size), or any four components where its user says so.
template <class T>
struct vec4_t {
    T x{};
    T y{};
    T w{};
    T h{};

    static const vec4_t zero;

    bool operator==(const vec4_t&) const = default;
};

template <class T>
constexpr vec2_t<T> vec2_t<T>::zero{};
template <class T>
constexpr vec3_t<T> vec3_t<T>::zero{};
template <class T>
constexpr vec4_t<T> vec4_t<T>::zero{};
