/*
 * Tests particles on two levels. Single particles are advanced by hand, without a harness, and
 * compared with the laws of motion; whole systems run in a scene, where emission, limits,
 * positions and drawing are checked. Settings left out of an initializer keep their defaults.
 */
#include "mod/engine/ParticleSystemQuad.h"
#include "mod/engine/Scene.h"
#include "tests/support/Harness.h"

namespace {

using namespace engine;
using Mode = ParticleSettings::EmitterMode;
using PositionType = ParticleSettings::PositionType;

// The tolerance leaves room for the error of adding up many small steps.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.1 && std::abs(arg.y - y) < 0.1;
}

Particle agedOneSecond(ParticleSettings settings) {
    std::minstd_rand random;
    // Overrides any life given by the caller, so that one second is half a life. The generator is
    // default-seeded, which makes runs repeatable.
    settings.life = 2;
    Particle particle(settings, random);
    for (int i = 0; i < 100; ++i) particle.advance(0.01f);
    return particle;
}

TEST(ParticleTest, IsThrownAndFallsInGravityMode) {
    // One second at speed 100 gives x = 100, and gravity gives y = -100 / 2 = -50. The velocity is
    // then (100, -100), which is 45 degrees clockwise.
    const Particle thrown = agedOneSecond({.angle = 0, .gravity = {0, -100}, .speed = 100, .rotationIsDir = true});
    EXPECT_THAT(thrown.offset(), IsAt(100, -50));
    EXPECT_NEAR(thrown.rotation(), 45, 0.1);
    // Going up, 10 from the speed plus 40 / 2 from the outward push make 30.
    EXPECT_THAT(agedOneSecond({.angle = 90, .speed = 10, .radialAccel = 40}).offset(), IsAt(0, 30));
    // A steady sideways push would give 20; it turns with the particle, so slightly less is
    // allowed.
    EXPECT_GT(agedOneSecond({.angle = 0, .speed = 100, .tangentialAccel = 40}).offset().y, 19);
}

TEST(ParticleTest, CirclesInRadiusModeAndChangesItsLookOverItsLife) {
    const Particle particle = agedOneSecond({.emitterMode = Mode::Radius,
                                             .startSize = 10,
                                             .endSize = 20,
                                             .endColor = {0, 0, 0, 0},
                                             .endSpin = 90,
                                             .gravity = {0, -100},
                                             .startRadius = 40,
                                             .endRadius = 20,
                                             .rotatePerSecond = 90});
    // Halfway through life the radius is midway between 40 and 20. The gravity in the settings
    // must have no effect in this mode.
    EXPECT_THAT(particle.offset(), IsAt(0, 30));
    EXPECT_NEAR(particle.size(), 15, 0.01);
    EXPECT_NEAR(particle.rotation(), 45, 0.01);
    EXPECT_NEAR(particle.color().a, 0.5, 0.01);
}

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemQuad* add(const ParticleSettings& settings, Node* parent = nullptr) {
        ParticleSystemQuad* system = ParticleSystemQuad::create();
        system->settings = settings;
        (parent ? parent : &app.scene())->addChild(system);
        return system;
    }

    Harness app{{.boot = Boot::EngineOnly, .size = {100, 100}}};
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsTotalAndForItsDuration) {
    // One second at 10.5 gives ten whole particles. They live for 2 seconds, so all ten are there
    // at 1.5 and none at 3.5.
    auto* brief = add({.duration = 1, .emissionRate = 10.5f, .totalParticles = 100, .life = 2, .posVar = {5, 0}});
    // The rate asks for far more particles in a frame than an int can count, so the total has to
    // cap it. The short life makes it refill as well.
    auto* capped = add({.emissionRate = 1e30f, .totalParticles = 7, .life = 0.5f});
    app.step(15, 0.1f);
    ASSERT_EQ(brief->particles().size(), 10u);
    EXPECT_NE(brief->positions()[0].x, brief->positions()[1].x);
    for (const Vec2 position : brief->positions()) EXPECT_LE(std::abs(position.x), 5);

    app.step(20, 0.1f);
    EXPECT_TRUE(brief->particles().empty());
    EXPECT_EQ(capped->particles().size(), 7u);
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhichMovesCarryParticlesAlong) {
    for (const auto& [type, expectedX] :
         {std::pair{PositionType::Free, 0}, {PositionType::Relative, 20}, {PositionType::Grouped, 23}}) {
        Node* parent = Node::create();
        app.scene().addChild(parent);
        auto* system = add({.positionType = type, .emissionRate = 100, .totalParticles = 1, .life = 9}, parent);
        app.step(2);
        parent->setPosition({20, 0});
        system->setPosition({3, 0});
        // No step follows the moves, so positions() itself has to allow for them. Free particles
        // stay at 0, relative ones follow the parent's 20, and grouped ones also the system's own
        // 3.
        EXPECT_THAT(system->toWorldSpace(system->positions().at(0)), IsAt(expectedX, 0));
    }
}

TEST_F(ParticleSystemTest, DrawsPlainSquaresOrItsFrameWhichANullFrameKeeps) {
    // Equal start and end values make the square independent of age: 20 x 20 = 400 pixels.
    auto* system = add({.emissionRate = 100,
                        .totalParticles = 1,
                        .life = 9,
                        .sourcePosition = {50, 50},
                        .startSize = 20,
                        .endSize = 20,
                        .startColor = {1, 1, 0, 1},
                        .endColor = {1, 1, 0, 1}});
    app.step(2);
    EXPECT_EQ(app.screenshot().count({0, 0, 100, 100}, IsColor(255, 255, 0)), 400);

    const uint8_t magenta[] = {255, 0, 255};
    auto* texture = create<Texture>();
    texture->upload(PixelFormat::Rgb888, 1, 1, magenta, false);
    auto* frame = create<SpriteFrame>(texture);
    frame->feAssetGUID = "spark";
    system->setDisplayFrame(frame);
    EXPECT_EQ(system->feTextureGUID(), "spark");
    system->setDisplayFrame(nullptr);
    EXPECT_EQ(system->feTextureGUID(), "");
    app.step();
    // Magenta times the yellow tint leaves red. A plain square would be yellow, so the null frame
    // cleared the GUID but not the picture.
    EXPECT_THAT(app.screenshot().at({50, 50}), IsColor(255, 0, 0));
}

}  // namespace
