#pragma once

#include <glm/vec4.hpp>
#include <random>

#include "mod/engine/ParticleSettings.h"

namespace engine {

/// One particle, from its birth to the end of its life. Later changes to the settings do not reach it.
class Particle {
public:
    Particle(const ParticleSettings& settings, std::minstd_rand& random);

    void advance(float dt);
    bool isAlive() const { return _age < _life; }

    /// From the source.
    Vec2 offset() const;
    float size() const;
    /// Degrees, clockwise.
    float rotation() const;
    Color4F color() const;

    /// Where the source was at its birth, in the space that the position type names.
    Vec2 source{0, 0};

private:
    template <class T>
    struct Ramp {
        T start, end;
    };

    template <class T>
    T _now(const Ramp<T>& ramp) const;

    ParticleSettings::EmitterMode _mode;
    bool _facesItsWay;
    float _age = 0;
    float _life;
    Ramp<float> _size, _spin, _radius;
    Ramp<glm::vec4> _color;
    float _angle, _degreesPerSecond;
    float _radialAcceleration, _tangentialAcceleration;
    Vec2 _gravity, _displacement, _velocity;
};

}  // namespace engine
