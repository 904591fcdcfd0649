#include "mod/engine/ParticleSystemQuad.h"

#include <glm/trigonometric.hpp>

#include "mod/engine/Renderer.h"
#include "mod/engine/Tint.h"

namespace engine {

bool ParticleSystemQuad::init() {
    fSetDefaultProgramState();
    return ParticleSystem::init();
}

void ParticleSystemQuad::setDisplayFrame(SpriteFrame* frame) {
    _textureGUID = frame ? frame->feAssetGUID : "";
    if (!frame) return;
    _frame = frame;
    if (!hasAssetShader(*this)) fSetDefaultProgramState();
}

void ParticleSystemQuad::fSetDefaultProgramState() {
    setProgramState(new ProgramState(builtinProgramFor(texture())));
}

void ParticleSystemQuad::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    const Tint tint(*this, texture());
    const std::vector<Vec2> centers = positions();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (size_t i = 0; i < centers.size(); ++i) {
        const Particle& particle = particles()[i];
        const Color4B color = tint.apply(particle.color());
        const float turn = -glm::radians(particle.rotation());
        const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * particle.size();
        const Vec2 up(-right.y, right.x);

        for (const uint16_t index : kQuadIndices) indices.push_back(static_cast<uint16_t>(vertices.size() + index));
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.push_back({.position = {centers[i] + right * (corner.x - 0.5f) + up * (corner.y - 0.5f), 0},
                                .color = color,
                                .texCoord = texture() ? _frame->texCoordAt(corner) : corner});
        }
    }
    renderer.draw({programState(), texture(), tint.blend(), vertices, indices}, transform);
}

}  // namespace engine
