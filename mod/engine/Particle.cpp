#include "mod/engine/Particle.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

Particle::Particle(const ParticleSettings& settings, std::minstd_rand& random)
    : _mode(settings.emitterMode),
      _facesItsWay(settings.rotationIsDir && _mode == ParticleSettings::EmitterMode::Gravity),
      _gravity(settings.gravity) {
    const auto vary = [&](float middle, float spread) {
        return middle + spread * std::uniform_real_distribution<float>(-1, 1)(random);
    };
    const auto varyColor = [&](const Color4F& middle, const Color4F& spread) {
        const glm::vec4 color{vary(middle.r, spread.r), vary(middle.g, spread.g), vary(middle.b, spread.b),
                              vary(middle.a, spread.a)};
        return glm::clamp(color, 0.0f, 1.0f);
    };

    _life = vary(settings.life, settings.lifeVar);
    _size = {vary(settings.startSize, settings.startSizeVar), vary(settings.endSize, settings.endSizeVar)};
    _spin = {vary(settings.startSpin, settings.startSpinVar), vary(settings.endSpin, settings.endSpinVar)};
    _radius = {vary(settings.startRadius, settings.startRadiusVar), vary(settings.endRadius, settings.endRadiusVar)};
    _color = {varyColor(settings.startColor, settings.startColorVar),
              varyColor(settings.endColor, settings.endColorVar)};
    _angle = vary(settings.angle, settings.angleVar);
    _degreesPerSecond = vary(settings.rotatePerSecond, settings.rotatePerSecondVar);
    _radialAcceleration = vary(settings.radialAccel, settings.radialAccelVar);
    _tangentialAcceleration = vary(settings.tangentialAccel, settings.tangentialAccelVar);
    _displacement = {vary(0, settings.posVar.x), vary(0, settings.posVar.y)};
    _velocity = direction(_angle) * vary(settings.speed, settings.speedVar);
}

void Particle::advance(float dt) {
    _age += dt;
    if (_mode != ParticleSettings::EmitterMode::Gravity) return;

    const float distance = glm::length(_displacement);
    const Vec2 outwards = distance > 0 ? _displacement / distance : direction(_angle);
    const Vec2 around(-outwards.y, outwards.x);
    const Vec2 acceleration = _gravity + outwards * _radialAcceleration + around * _tangentialAcceleration;
    _displacement += (_velocity + acceleration * (dt / 2)) * dt;
    _velocity += acceleration * dt;
}

template <class T>
T Particle::_now(const Ramp<T>& ramp) const {
    return glm::mix(ramp.start, ramp.end, _age / _life);
}

Vec2 Particle::offset() const {
    if (_mode == ParticleSettings::EmitterMode::Gravity) return _displacement;
    return _displacement + direction(_angle + _degreesPerSecond * _age) * _now(_radius);
}

float Particle::size() const {
    return std::max(_now(_size), 0.0f);
}

float Particle::rotation() const {
    const float heading = _facesItsWay ? glm::degrees(std::atan2(_velocity.y, _velocity.x)) : 0;
    return _now(_spin) - heading;
}

Color4F Particle::color() const {
    const glm::vec4 color = _now(_color);
    return {color.r, color.g, color.b, color.a};
}

}  // namespace engine
