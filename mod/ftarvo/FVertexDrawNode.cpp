/*
 * Keeps triangles for a node and hands them to the renderer. addQuad appends four vertices and the
 * indices that join them, componentSetProgramState readies the node's program state for that
 * vertex layout, and componentDraw passes everything on through drawVertices.
 */
#include "mod/ftarvo/FVertexDrawNode.h"

#include "mod/engine/Renderer.h"

FVertexDrawNode::FEPropertiesManagerObject FVertexDrawNode::FEPropertiesManagerObject::shared(
    "1111-0000-FVertexDrawNode");

void FVertexDrawNode::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FVertexDrawNode::clearGeometry() {
    vertices.clear(true);
    indices.clear(true);
}

bool FVertexDrawNode::addQuad(const engine::Rect& rect, const engine::Rect& texture, engine::Color4B color) {
    using engine::Vec2;
    if (static_cast<size_t>(vertices.count) + 4 > engine::kMaxVertices) return false;
    // Must run before the vertices are added, since their count is the new quad's base: with 4
    // present, its first vertex is number 4.
    for (const uint16_t index : engine::kQuadIndices) indices.add(static_cast<unsigned short>(vertices.count + index));
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.add({.position = {rect.x + corner.x * rect.width, rect.y + corner.y * rect.height, 0},
                      .color = color,
                      .texCoord = {texture.x + corner.x * texture.width, texture.y + corner.y * texture.height}});
    }
    return true;
}

void FVertexDrawNode::componentSetProgramState() {
    engine::ProgramState* programState = node->programState();
    if (!programState) return FAssert::report("programState");
    using enum engine::VertexAttribute;
    for (const auto attribute : {Position, TexCoord, Color}) programState->enableAttribute(attribute);
}

void FVertexDrawNode::componentDraw(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t) {
    drawVertices(renderer, vertices.span(), transform);
}

// The indices count into `drawn`, so it must keep the order and number of `vertices`.
void FVertexDrawNode::drawVertices(engine::Renderer& renderer, std::span<const engine::Vertex> drawn,
                                   const engine::Mat4& transform) {
    if (drawn.empty() || indices.isEmpty() || !node->programState()) return;
    renderer.draw({node->programState(), _texture, _blend, drawn, indices.span()}, transform);
}
