/*
 * Creates nodes of each kind from JSON properties and checks the values they take or the pixels
 * they draw. `show` makes a node from a class id and sets of keys grouped by class, while
 * `applyAgain` loads one more set into a node that exists. This second way shows the difference
 * between a key that is left out, which changes nothing, and one that is empty or names an absent
 * asset, which clears what was there.
 */
#include "mod/FEPlayer/FEEngineManagers.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"

using namespace engine;
using namespace testing;

namespace {

/// A triangle with sides of 40 that slides 60 to the right in a second, as a binary glTF file.
std::string slidingTriangle() {
    // These are 17 floats, or 68 bytes: nine for the corners, two times from byte 36 and six for
    // the translations from byte 44. The accessors below repeat these offsets and counts, so they
    // must change together.
    const float numbers[] = {0, 0, 0, 40, 0, 0, 0, 40, 0, /* times */ 0, 1, /* translations */ 0, 0, 0, 60, 0, 0};
    std::string text = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "body", "mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "animations": [{"samplers": [{"input": 1, "output": 2}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
        "buffers": [{"byteLength": 68}], "bufferViews": [{"buffer": 0, "byteLength": 68}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC3"}]})";
    // A chunk's length has to be a multiple of four, and JSON may be padded with spaces: 5
    // characters would become 8.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // Copies the number as it lies in memory, which is the little-endian order of glTF on a
    // little-endian machine.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The size 4 is given for "BIN\0" because the string would otherwise end before its zero.
    const std::string chunks = word(text.size()) + "JSON" + text + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // The total counts the 12 bytes of the file's header, while the length of a chunk leaves out
    // its own 8.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class NodeKinds : public PlayerTest {
protected:
    NodeKinds() { addGreenTexture(); }

    // Uses the manager of `Kind` alone, so the properties are the keys of that one class, without
    // a class id around them.
    template <class Kind>
    static void applyAgain(Kind* node, std::string_view properties) {
        Kind::FEPropertiesManagerObject::shared.propertiesLoad(node, json(properties), false);
    }
};

}  // namespace

TEST_F(NodeKinds, EveryKindTakesTheNodeKeys) {
    for (const std::string kind : {"Node", "Sprite", "DrawNode", "Sprite3D", "ParticleSystem", "ParticleSystemQuad"}) {
        SCOPED_TRACE(kind);
        // The keys stand under the id of the plain node, so each kind has to pass them on to its
        // base.
        const Node* node = show(R"({"classguid": "vexi7-0000-class)" + kind + R"(", "properties": {
            "vexi7-0000-classNode": {"Visible": false, "LocalZOrder": -4, "Position": {"x": 1, "y": 2, "z": 3},
                "ContentSize": {"x": 4, "y": 5}, "Rotation3D": {"x": 6, "y": 7, "z": 8}, "Scale": {"x": 2, "y": 3},
                "AnchorPoint": {"x": 1, "y": 0.25}, "Color": 2147483649, "Skew": {"x": 9, "y": 10}}}})");
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->localZOrder(), -4);
        EXPECT_EQ(node->position3D(), Vec3(1, 2, 3));
        EXPECT_EQ(node->contentSize(), (Size{4, 5}));
        EXPECT_EQ(node->rotation3D(), Vec3(6, 7, 8));
        EXPECT_EQ(Vec2(node->scaleX(), node->scaleY()), Vec2(2, 3));
        EXPECT_EQ(node->anchorPoint(), Vec2(1, 0.25f));
        // Red is the lowest byte of the number and opacity the highest: 2147483649 is 0x80000001,
        // which gives red 1 and opacity 128.
        EXPECT_EQ(node->color(), (Color3B{1, 0, 0}));
        EXPECT_EQ(node->opacity(), 128);
        EXPECT_EQ(node->skew(), Vec2(9, 10));
    }
}

TEST_F(NodeKinds, ASpriteKeepsWhatASecondSetLeavesOut) {
    auto* sprite = static_cast<Sprite*>(show(R"({"classguid": "vexi7-0000-classSprite", "properties": {
        "vexi7-0000-classSprite": {"SpriteFrame": "green", "CenterRectNormalized": {"x": 0.25, "w": 0.5, "h": 1}}}})"));
    EXPECT_EQ(sprite->anchorPoint(), Vec2(0, 0));
    // No size is given, so this one has to come from the frame.
    EXPECT_EQ(sprite->contentSize(), (Size{2, 2}));
    applyAgain(sprite, "{}");
    EXPECT_EQ(sprite->spriteFrame()->feAssetGUID, "green");
    EXPECT_EQ(sprite->centerRectNormalized(), (Rect{0.25f, 0, 0.5f, 1}));

    // A node that is no sprite is passed over without a report.
    Sprite::FEPropertiesManagerObject::shared.propertiesLoad(Node::create(), json("{}"), true);
    EXPECT_THAT(takeAssertions(), IsEmpty());
    // Unlike a key left out, a frame that cannot be found takes the old one away, with one report.
    applyAgain(sprite, R"({"SpriteFrame": "absent"})");
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_THAT(takeAssertions(), SizeIs(1));
}

TEST_F(NodeKinds, AModelIsDrawnWithItsTextureAndMovesForEver) {
    addAsset("slide", "model", slidingTriangle());
    auto* sprite = static_cast<Sprite3D*>(show(R"({"classguid": "vexi7-0000-classSprite3D", "properties": {
        "vexi7-0000-classSprite3D": {"Model": "slide", "Texture": "green", "LaunchAnimation": "slide"}}})"));
    // The triangle's long side runs from (40, 0) to (0, 40), so this point lies inside while the
    // slide has hardly begun.
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(0, 255, 0));
    app.stepFor(1.5f);
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(255, 255, 255));
    // After 1.5 seconds the second round is half done and the shift is about 30, so x = 45 is 15
    // into the triangle. Had the slide stopped at its end, the shift would be 60 and this point
    // white.
    EXPECT_THAT(app.nextFrame().at({45, 10}), IsColor(0, 255, 0));

    applyAgain(sprite, R"({"LaunchAnimation": ""})");
    app.stepFor(0.5f);
    // Without an animation the model is back where it started, not where the slide left it.
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(0, 255, 0));
    applyAgain(sprite, R"({"Model": ""})");
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(255, 255, 255));
}

TEST_F(NodeKinds, ParticlesFlyAsTheirKeysSay) {
    auto* system = static_cast<ParticleSystemQuad*>(show(R"({"classguid": "vexi7-0000-classParticleSystemQuad",
        "properties": {"vexi7-0000-classParticleSystemQuad": {"Texture": "green"},
            "vexi7-0000-classParticleSystem": {"SourcePosition": {"x": 50, "y": 10}, "Angle": 90, "Speed": 100,
                "Life": 0.5, "EmissionRate": 60, "TotalParticles": 100, "StartSize": 10, "EndSize": 10}}})"));
    // A particle rises 100 a second for half a second, from y = 10 to 60. One second is longer
    // than a life, so the column is full at 50, while 80 is out of reach even with a size of 10.
    app.stepFor(1);
    EXPECT_THAT(app.nextFrame().at({50, 50}), IsColor(0, 255, 0));
    EXPECT_THAT(app.nextFrame().at({50, 80}), IsColor(255, 255, 255));

    // The explicit type picks the manager of the base class, whose keys these are. 255 sets only
    // the lowest byte, so the end colour is red with no opacity, and the speed from before stays.
    applyAgain<ParticleSystem>(system, R"({"EmitterMode": "RADIUS", "PositionType": "GROUPED", "EndColor": 255})");
    EXPECT_EQ(system->settings.emitterMode, ParticleSettings::EmitterMode::Radius);
    EXPECT_EQ(system->settings.positionType, ParticleSettings::PositionType::Grouped);
    EXPECT_EQ(system->settings.endColor, (Color4F{1, 0, 0, 0}));
    EXPECT_EQ(system->settings.speed, 100);
}

TEST_F(NodeKinds, ADrawNodeDrawsInItsPlace) {
    // The cast is checked at run time, so the test also shows that the id creates a node of this
    // class.
    auto* shapes = dynamic_cast<DrawNode*>(show(R"({"classguid": "vexi7-0000-classDrawNode",
        "properties": {"vexi7-0000-classNode": {"Position": {"x": 70, "y": 30}}}})"));
    ASSERT_NE(shapes, nullptr);
    shapes->addDisc({0, 0}, 5, {0, 0, 255, 255});
    // The disc is drawn at the node's own origin, so it appears where the node stands.
    EXPECT_THAT(app.nextFrame().at({70, 30}), IsColor(0, 0, 255));
}
