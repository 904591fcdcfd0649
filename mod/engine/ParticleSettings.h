#pragma once

#include "mod/engine/Color.h"
#include "mod/engine/Geometry.h"

namespace engine {

/// How a particle system gives birth to particles and moves them. Each particle draws its own value of a setting
/// evenly from the setting plus or minus its `Var`. Times are seconds, lengths points and angles degrees.
struct ParticleSettings {
    enum class EmitterMode {
        Gravity,  ///< particles are thrown from the source and fall
        Radius,   ///< particles circle the source
    };
    /// What living particles do when the node moves.
    enum class PositionType {
        Free,      ///< stay where they are in the world
        Relative,  ///< stay where they are in the node's parent
        Grouped,   ///< move with the node
    };

    EmitterMode emitterMode = EmitterMode::Gravity;
    PositionType positionType = PositionType::Free;

    /// How long it emits; 0 or less is for ever.
    float duration = 0;
    /// Births a second, while fewer than `totalParticles` live.
    float emissionRate = 0;
    int totalParticles = 0;
    float life = 0, lifeVar = 0;
    /// In the node's space.
    Vec2 sourcePosition{0, 0}, posVar{0, 0};
    /// Of the throw, or of the first place on the circle; anticlockwise from the x axis.
    float angle = 0, angleVar = 0;

    // A particle's look runs evenly from the start value to the end value over its life.
    float startSize = 0, startSizeVar = 0;
    float endSize = 0, endSizeVar = 0;
    Color4F startColor = kOpaqueWhite, startColorVar{};
    Color4F endColor = kOpaqueWhite, endColorVar{};
    /// Clockwise, like a node's rotation.
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;

    // Gravity mode
    Vec2 gravity{0, 0};
    float speed = 0, speedVar = 0;
    /// Away from the source.
    float radialAccel = 0, radialAccelVar = 0;
    /// Anticlockwise around the source.
    float tangentialAccel = 0, tangentialAccelVar = 0;
    /// Turns each particle to face where it flies, before its spin.
    bool rotationIsDir = false;

    // Radius mode
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    /// Anticlockwise.
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
};

}  // namespace engine
