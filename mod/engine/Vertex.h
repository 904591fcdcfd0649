#pragma once

#include <array>
#include <cstddef>

#include "mod/engine/Color.h"
#include "mod/engine/Geometry.h"

namespace engine {

/// The one vertex layout. Shaders read it as "a_position", "a_color", "a_texCoord" and "a_texCoord1".
/// Texture coordinate (0, 0) is the first pixel of an image: its top left.
struct Vertex {
    Vec3 position{0, 0, 0};
    Color4B color;
    Vec2 texCoord{0, 0};
    Vec2 texCoord1{0, 0};
};
static_assert(sizeof(Vertex) == 32 && offsetof(Vertex, color) == 12 && offsetof(Vertex, texCoord1) == 24);

/// As many as the 16-bit indices of one draw can address.
inline constexpr size_t kMaxVertices = 65536;
inline constexpr size_t kMaxQuads = kMaxVertices / 4;
/// The two triangles of four vertices that go round a quad.
inline constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// A sprite's corners. They do not go round, so kQuadIndices is not for them.
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;
};

}  // namespace engine
