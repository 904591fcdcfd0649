#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Plain values, as in C: one that is declared without an initialiser holds garbage.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle inwards.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

inline Vec2 transformPoint(const Mat4& transform, Vec2 point) {
    return Vec2(transform * glm::vec4(point, 0, 1));
}

}  // namespace engine
