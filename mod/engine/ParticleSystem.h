#pragma once

#include <vector>

#include "mod/engine/Node.h"
#include "mod/engine/Particle.h"

namespace engine {

/// Gives birth to particles and moves them while it is in the running scene. It draws nothing itself: see
/// ParticleSystemQuad.
class ParticleSystem : public Node {
public:
    class FEPropertiesManagerObject;

    static ParticleSystem* create() { return engine::create<ParticleSystem>(); }
    bool init() override;

    /// May be changed at any time. No more particles live than one draw has room for quads.
    ParticleSettings settings;

    /// The living ones, oldest first.
    const std::vector<Particle>& particles() const { return _particles; }
    /// Where each of them is, in the node's space.
    std::vector<Vec2> positions() const;

    void update(float dt) override;
    void propertiesManagers(Managers& managers) override;

private:
    void _emit(float dt);
    Mat4 _nodeToBirthSpace() const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    float _timeEmitted = 0;
    /// The fraction of a birth that earlier frames left over.
    float _birthsOwed = 0;
};

}  // namespace engine
