/*
 * Checks shader assets from their text to the pixels they draw: splitting the text into blocks,
 * decoding a scrambled file, setting uniforms, and switching a node's shader on and off. The
 * drawing tests share one sprite prefab that asks for the shader "tint", so that asset must be
 * added before the prefab is shown.
 */
#include "mod/FEPlayer/assets/FEBinaryDecoder.h"
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"
#include "mod/FEPlayer/assets/FEShaderBlocks.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"

using namespace testing;

namespace {

// The brace in the opening comment has no partner, so the text only splits into two blocks if
// comments are skipped.
constexpr char kTintShader[] = R"(// tints an input { of its own
vertex {
    attribute vec4 a_position;
    uniform mat4 u_MVPMatrix;
    void main() { gl_Position = u_MVPMatrix * a_position; }
}
fragment {
    uniform sampler2D u_input;
    uniform vec4 u_tint;
    uniform vec2 u_more;
    uniform float u_blue;
    void main() { gl_FragColor = texture2D(u_input, vec2(0.5)) * u_tint + vec4(u_more, u_blue, 1.0); }
})";

constexpr char kTintedSprite[] = R"({"classguid": "vexi7-0000-classSprite", "properties": {
    "vexi7-0000-classNode": {"ContentSize": {"x": 20, "y": 20}, "shader": "tint"},
    "vexi7-0000-classSprite": {"SpriteFrame": "green"}}})";

// Scrambles by running the decoder over plain text, which works because decoding twice with the
// same key and seed gives the text back. Both must match the "encoder0" entry of the asset that is
// to load.
std::string scrambled(std::string text) {
    FEBinaryDecoder decoder;
    decoder.initialize("salt", 77);
    decoder.decode(reinterpret_cast<unsigned char*>(text.data()), text.size());
    return text;
}

}  // namespace

// Covers nested braces, a quote inside a comment, braces in a string or after a backslash, a stray
// closing brace, which is skipped, and a block never closed, which is dropped.
TEST(ShaderBlocks, CountOnlyTheBracesThatAreCode) {
    const std::pair<const char*, std::vector<std::string_view>> cases[] = {
        {"name {a{b}} {c}", {"a{b}", "c"}},
        {"// { \" \n{a}{b} // {", {"a", "b"}},
        {"{\"}\"}{\\}}", {"\"}\"", "\\}"}},
        {"{a} } {b}{c", {"a", "b"}},
    };
    for (const auto& [text, blocks] : cases) EXPECT_EQ(feShaderBlocks(text), blocks) << text;
}

class Shader : public PlayerTest {};

TEST_F(Shader, AScrambledOneDrawsWithItsUniformsAndPlaceholders) {
    addGreenTexture();
    addAsset("tint", "shader", scrambled(kTintShader), R"({"encoder0": {"flags": 1, "key": "salt", "seed_key": 77}})");
    engine::ProgramState* state = show(kTintedSprite)->programState();
    FTarvo::programStateSetTexture(state, "u_input", FEPlayerAssetShader::getGagTexture0());
    FTarvo::programStateSetColor(state, "u_tint", {0.8f, 0, 0, 0});
    FTarvo::programStateSetVec2(state, "u_more", {0, 0.4f});
    FTarvo::programStateSetFloat(state, "u_blue", 0.2f);
    // The tint leaves only the texture's red, which is 0 here. The other uniforms add 0.4 * 255 =
    // 102 green and 0.2 * 255 = 51 blue. With the second texture red becomes 0.8 * 255 = 204.
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(0, 102, 51));
    FTarvo::programStateSetTexture(state, "u_input", FEPlayerAssetShader::getGagTexture1());
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(204, 102, 51));

    app.loseContext();
    EXPECT_TRUE(FEPlayerAssetShader::getGagTexture0()->isValid());
    EXPECT_TRUE(FEPlayerAssetShader::getGagTexture1()->isValid());
}

// Three ways to fail: a key and seed that do not fit the scrambling, a third block after the two
// expected, and source that does not compile.
TEST_F(Shader, AnUnsoundOneHasNoProgram) {
    const FEPlayerAsset* unsound[] = {
        addAsset("key", "shader", scrambled(kTintShader),
                 R"({"encoder0": {"flags": 1, "key": "sand", "seed_key": 7}})"),
        addAsset("blocks", "shader", std::string(kTintShader) + "{}"),
        addAsset("syntax", "shader", "{ void main() {} } { nonsense }"),
    };
    for (const FEPlayerAsset* asset : unsound) {
        EXPECT_TRUE(player.getAssetByName<FEPlayerAssetShader>(asset->name, true)->createProgramState().isNull());
    }
    EXPECT_THAT(takeAssertions(), Not(IsEmpty()));
}

TEST_F(Shader, SettingItAgainKeepsTheStateAndUnsettingRestoresTheDefault) {
    addGreenTexture();
    auto* shader = static_cast<FEPlayerAssetShader*>(addAsset("tint", "shader", kTintShader));
    engine::Node* sprite = show(kTintedSprite);
    const FObjectWrapper<engine::ProgramState> tinted = sprite->programState();
    // Setting the shader the node already has must not build a new state, since that would lose
    // uniforms set on the present one.
    FTarvo::setShader(sprite, shader);
    EXPECT_EQ(sprite->programState(), tinted.get());

    FTarvo::setShader(sprite, nullptr);
    // Without the shader the sprite shows its own green texture again, and clearing it a second
    // time keeps the same default state.
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(0, 255, 0));
    const FObjectWrapper<engine::ProgramState> plain = sprite->programState();
    FTarvo::setShader(sprite, nullptr);
    EXPECT_EQ(sprite->programState(), plain.get());
}
