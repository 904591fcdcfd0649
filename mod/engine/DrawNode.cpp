#include "mod/engine/DrawNode.h"

#include <array>
#include <glm/geometric.hpp>
#include <numbers>

#include "mod/engine/Renderer.h"

namespace engine {
namespace {

constexpr size_t kDiscCorners = 64;

}  // namespace

bool DrawNode::init() {
    fSetDefaultProgramState();
    return Node::init();
}

void DrawNode::fSetDefaultProgramState() {
    setProgramState(new ProgramState(BuiltinProgram::PositionColor));
}

void DrawNode::addPolygon(std::span<const Vec2> corners, Color4B color) {
    const size_t first = _vertices.size();
    if (first + corners.size() > kMaxVertices) return;
    for (const Vec2 corner : corners) _vertices.push_back({.position = {corner, 0}, .color = color});
    for (size_t last = first + 2; last < _vertices.size(); ++last) {
        for (const size_t index : {first, last - 1, last}) _indices.push_back(static_cast<uint16_t>(index));
    }
}

void DrawNode::addLine(Vec2 from, Vec2 to, float width, Color4B color) {
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from);
    const Vec2 aside = Vec2(-along.y, along.x) * (width / 2);
    addPolygon(std::array{from - aside, from + aside, to + aside, to - aside}, color);
}

void DrawNode::addDisc(Vec2 center, float radius, Color4B color) {
    std::array<Vec2, kDiscCorners> corners;
    for (size_t i = 0; i < kDiscCorners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscCorners;
        corners[i] = center + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    addPolygon(corners, color);
}

void DrawNode::clear() {
    _vertices.clear();
    _indices.clear();
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    std::vector<Vertex> faded = _vertices;
    for (Vertex& vertex : faded) vertex.color.a = static_cast<uint8_t>(vertex.color.a * displayedOpacity() / 255);
    renderer.draw(
        {.programState = programState(), .blend = kBlendStraightAlpha, .vertices = faded, .indices = _indices},
        transform);
}

}  // namespace engine
