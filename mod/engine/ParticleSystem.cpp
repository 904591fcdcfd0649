#include "mod/engine/ParticleSystem.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "mod/engine/Vertex.h"

namespace engine {

bool ParticleSystem::init() {
    _random.seed(std::random_device()());
    scheduleUpdate();
    return Node::init();
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : _particles) particle.advance(dt);
    std::erase_if(_particles, [](const Particle& particle) { return !particle.isAlive(); });
    _emit(dt);
    Node::update(dt);
}

void ParticleSystem::_emit(float dt) {
    const float emitting = settings.duration > 0 ? std::min(dt, settings.duration - _timeEmitted) : dt;
    if (!(emitting > 0 && settings.emissionRate > 0)) return;
    _timeEmitted += emitting;

    const auto limit = std::min(static_cast<size_t>(std::max(settings.totalParticles, 0)), kMaxQuads);
    const Vec2 source = transformPoint(_nodeToBirthSpace(), settings.sourcePosition);
    _birthsOwed = std::min(_birthsOwed + emitting * settings.emissionRate, static_cast<float>(limit) + 1);
    for (; _birthsOwed >= 1; --_birthsOwed) {
        if (_particles.size() >= limit) continue;
        Particle particle(settings, _random);
        particle.source = source;
        // Each was due at its own moment of the frame; born all at once, they would leave the source in clumps.
        particle.advance((_birthsOwed - 1) / settings.emissionRate + (dt - emitting));
        if (particle.isAlive()) _particles.push_back(particle);
    }
}

Mat4 ParticleSystem::_nodeToBirthSpace() const {
    switch (settings.positionType) {
        case ParticleSettings::PositionType::Free: return nodeToWorldTransform();
        case ParticleSettings::PositionType::Relative: return nodeToParentTransform();
        case ParticleSettings::PositionType::Grouped: break;
    }
    return Mat4(1);
}

std::vector<Vec2> ParticleSystem::positions() const {
    const Mat4 toBirthSpace = _nodeToBirthSpace();
    const glm::mat2 axes(toBirthSpace);
    const glm::mat2 toNodeAxes = glm::determinant(axes) != 0 ? glm::inverse(axes) : glm::mat2(0);

    std::vector<Vec2> positions;
    positions.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        positions.push_back(toNodeAxes * (particle.source - Vec2(toBirthSpace[3])) + particle.offset());
    }
    return positions;
}

}  // namespace engine
