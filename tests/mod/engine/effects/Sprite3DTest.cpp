/*
 * Builds a small binary glTF file in memory from a JSON text and a buffer, then loads it as a
 * sprite, plays its animation and counts the visible pixels. The same file, cut short or with one
 * value changed, must be refused by the parser. Tracks are also tested alone, by applying them to
 * a pose at chosen times.
 */
#include "mod/engine/Actions.h"
#include "mod/engine/Animate3D.h"
#include "mod/engine/ModelLoader.h"
#include "mod/engine/Scene.h"
#include "mod/engine/Sprite3D.h"
#include "tests/support/Harness.h"

namespace {

using namespace engine;

// Two squares of 20 x 20: a red one that slides 40 to the right in a second, and its blue child, which lies behind it
// and 10 higher, though it is drawn later.
const std::string kScene = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "front", "mesh": 0, "children": [1]},
              {"mesh": 1, "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,10,-5,1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]},
               {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1,0,0,1]}},
                  {"pbrMetallicRoughness": {"baseColorFactor": [0,0,1,1]}}],
    "animations": [{"name": "slide", "samplers": [{"input": 2, "output": 3}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 80, "componentType": 5123, "count": 6, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 92}], "buffers": [{"byteLength": 92}]})";

// The layout has to match the accessors in kScene: corners at 0, times at 48, places at 56 and
// indices at 80, 92 bytes in all without padding.
constexpr struct {
    float corners[12] = {0, 0, 0, 20, 0, 0, 20, 20, 0, 0, 20, 0};
    float times[2] = {0, 1};
    float places[6] = {0, 0, 0, 40, 0, 0};
    uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
} kBuffer;

std::string binaryGltf(std::string json) {
    // Copies the low four bytes, which takes a little-endian machine.
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Chunks must end on a multiple of four, and the format pads JSON with spaces.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The length of 4 keeps the zero byte that completes the chunk type.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof kBuffer) + std::string("BIN", 4) +
                               std::string(reinterpret_cast<const char*>(&kBuffer), sizeof kBuffer);
    // The total length counts the 12 bytes of this header too.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

bool parses(const std::string& file) {
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    return parseModel(bytes).has_value();
}

TEST(Sprite3DTest, DrawsItsPartsByDepthAndPlaysTheirAnimation) {
    Harness app({.boot = Boot::EngineOnly, .size = {100, 100}});
    const std::string path = scratchFolder() + "/squares.glb";
    writeFile(path, binaryGltf(kScene));
    Sprite3D* sprite = Sprite3D::create();
    app.scene().addChild(sprite);
    ASSERT_TRUE(sprite->initWithFile(path));
    // The blue square covers y 10 to 30, but the red one lies in front up to 20, so a strip of 20
    // x 10 is left. Without a depth test blue would cover red, being drawn later.
    const auto expectSquaresAt = [&](float x) {
        EXPECT_EQ(app.screenshot().count({x, 0, 20, 20}, IsColor(255, 0, 0)), 400) << x;
        EXPECT_EQ(app.screenshot().count({x, 20, 20, 10}, IsColor(0, 0, 255)), 200) << x;
    };
    app.step();
    expectSquaresAt(0);

    EXPECT_EQ(Animate3D::create(path, "jump"), nullptr);
    sprite->runAction(actions::forever(Animate3D::create(path)));
    // Half a second of the slide is 20. Six more steps make 1.25 seconds, which wraps round to
    // 0.25 and so to 10.
    app.step(4, 0.125f);
    expectSquaresAt(20);
    app.step(6, 0.125f);
    expectSquaresAt(10);

    // A failed load must also drop the model shown before, even with its animation still running.
    EXPECT_FALSE(sprite->initWithFile(path + ".missing"));
    app.step();
    EXPECT_EQ(app.screenshot().count({0, 0, 100, 100}, Not(IsColor(255, 255, 255))), 0);
}

TEST(ModelTest, DamagedFilesAreRefused) {
    const std::string whole = binaryGltf(kScene);
    ASSERT_TRUE(parses(whole));
    // 19 is one byte short of the file header and first chunk header, 12 + 8.
    for (const size_t length : {size_t{0}, size_t{19}, whole.size() / 2, whole.size() - 1}) {
        EXPECT_FALSE(parses(whole.substr(0, length))) << length;
    }

    const std::string outside = scratchFolder() + "/outside.bin";
    writeFile(outside, std::string(sizeof kBuffer, '\0'));
    // The huge count is 2^62 + 1; times 12 bytes it wraps to 12 in 64 bits and would seem to fit.
    // With a count of 3, index 3 has no vertex. Both shifted offsets end at 96, past the 92 bytes.
    // A node that is its own child would recurse without end. Output 0 has four values for two
    // times. The outside file exists with the right size, so the refusal must come from the uri
    // itself.
    const std::pair<std::string, std::string> damages[] = {
        {R"("count": 4)", R"("count": 4611686018427387905)"},
        {R"("count": 4)", R"("count": 3)"},
        {R"("byteOffset": 80)", R"("byteOffset": 84)"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 4,)"},
        {R"("children": [1])", R"("children": [0])"},
        {R"("mesh": 1)", R"("mesh": 7)"},
        {R"("indices": 1)", R"("indices": 9)"},
        {R"("output": 3)", R"("output": 0)"},
        {R"([{"byteLength")", R"([{"uri": ")" + outside + R"(", "byteLength")"},
    };
    for (const auto& [good, bad] : damages) {
        // The edit is made before packing, so the lengths in the headers stay right and only the
        // damage is wrong.
        EXPECT_FALSE(parses(binaryGltf(std::string(kScene).replace(kScene.find(good), good.size(), bad)))) << bad;
    }
}

TEST(ModelTest, TracksStepTurnTheShortWayAndFollowSplines) {
    using enum ModelTrack::Property;
    using enum ModelTrack::Interpolation;
    PartPose pose;
    // The value holds until the next key is reached, so 1.9 still gives 2. Before the first key
    // and after the last, the nearest one counts.
    const ModelTrack step{"", Scale, Step, {1, 2}, {glm::vec4(2), glm::vec4(4)}};
    for (const auto& [time, scale] : {std::pair{0.0f, 2}, {1.9f, 2}, {2.0f, 4}, {9.0f, 4}}) {
        step.apply(time, pose);
        EXPECT_EQ(pose.scale.x, scale) << time;
    }

    const float half = std::sqrt(0.5f);
    // The second key is a quarter turn about z with all signs flipped, which is the same rotation.
    // Blending must flip it back to go the short way, so halfway is 45 degrees.
    ModelTrack{"", Rotation, Linear, {0, 1}, {{0, 0, 0, 1}, {0, 0, -half, -half}}}.apply(0.5f, pose);
    EXPECT_NEAR((pose.rotation * Vec3(1, 0, 0)).y, half, 1e-5);

    const glm::vec4 zero(0);
    // Each key holds in-tangent, value and out-tangent. Midway the values give 10 / 2 = 5, and the
    // tangents, scaled by the 2 seconds between keys, add 0.125 * 2 * 4 = 1 and 0.125 * 2 * 8 = 2.
    ModelTrack{"", Translation, CubicSpline, {0, 2}, {zero, zero, glm::vec4(4), glm::vec4(-8), glm::vec4(10), zero}}
        .apply(1, pose);
    EXPECT_FLOAT_EQ(pose.translation.x, 8);
}

}  // namespace
