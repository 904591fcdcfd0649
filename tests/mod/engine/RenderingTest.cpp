/*
 * Draws small scenes made of coloured squares and compares single pixels or pixel counts of the
 * screenshot with computed values. Textures are built from rows of letters, put on sprites and
 * placed by rectangle; app.nextFrame then renders and returns the picture. Positions are in points
 * with y going up, while image rows run from the top down, so a flipped picture shows at once. The
 * scale of 2 keeps points and pixels apart.
 */
#include <gmock/gmock.h>

#include "mod/engine/ClippingRectangleNode.h"
#include "mod/engine/Director.h"
#include "mod/engine/Sprite.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Passes on no texture coordinates, so the fragment shaders used with it sample at a fixed point.
constexpr char kVertexShader[] =
    "attribute vec4 a_position; uniform mat4 u_MVPMatrix; void main() { gl_Position = u_MVPMatrix * a_position; }";

const auto isRed = IsColor(255, 0, 0);
const auto isGreen = IsColor(0, 255, 0);
const auto isBlue = IsColor(0, 0, 255);
const auto isWhite = IsColor(255, 255, 255);

/// Rows of "r", "g" and "b", each letter `zoom` pixels square.
FImage imageOf(const std::vector<std::string>& rows, int zoom = 1) {
    FImage image;
    image.alloc(static_cast<int>(rows[0].size()) * zoom, static_cast<int>(rows.size()) * zoom, 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Channel c is full where the letter equals "rgb"[c]: "g" gives 0, 255, 0.
            for (int c = 0; c < 3; ++c) image.pixelAt(x, y)[c] = rows[y / zoom][x / zoom] == "rgb"[c] ? 255 : 0;
        }
    }
    return image;
}

Texture* textureOf(const std::vector<std::string>& rows, int zoom = 1) {
    const FImage image = imageOf(rows, zoom);
    Texture* texture = create<Texture>();
    EXPECT_TRUE(texture->upload(PixelFormat::Rgb888, image.width, image.height, image.pixels.items, false));
    return texture;
}

// With the anchor at the origin, the rectangle's x and y are the node's lower left corner in its
// parent. The node comes back with its own type, so calls can be chained.
template <class Kind>
Kind* place(Kind* node, Node& parent, const Rect& rect) {
    node->setAnchorPoint({0, 0});
    node->setPosition({rect.x, rect.y});
    node->setContentSize({rect.width, rect.height});
    parent.addChild(node);
    return node;
}

class Rendering : public testing::Test {
protected:
    Sprite* show(Texture* texture, const Rect& rect) { return place(Sprite::create(texture), app.scene(), rect); }

    // 100 points at scale 2 make a screen of 200 x 200 pixels. Screenshot takes its places in
    // points but counts pixels.
    Harness app{{.boot = Boot::EngineOnly, .size = {100, 100}, .scale = 2, .assetFolder = scratchFolder()}};
    // Stays below app, as members are built in order and the harness has to be up first.
    Renderer& renderer = Director::shared().renderer();
};

TEST_F(Rendering, TexturesOfAnyWidthStandUprightAndTakePartialUpdates) {
    // 9 pixels of 3 bytes make rows of 27 bytes, off GL's default alignment of 4; reading them
    // with padding would skew the picture.
    Texture* texture = textureOf({"rrg", "bbg"}, 3);
    show(texture, {0, 0, 90, 60});
    Screenshot frame = app.nextFrame();
    EXPECT_THAT(frame.at({15, 45}), isRed);
    EXPECT_THAT(frame.at({15, 15}), isBlue);
    EXPECT_THAT(frame.at({75, 15}), isGreen);

    const FImage patch = imageOf({"g"}, 3);
    // 7 + 3 reaches past the width of 9, so the update is refused. The next one fits and covers
    // the left letter of the lower row, counted from the top.
    EXPECT_FALSE(texture->update(7, 0, 3, 3, patch.pixels.items));
    EXPECT_TRUE(texture->update(0, 3, 3, 3, patch.pixels.items));
    frame = app.nextFrame();
    EXPECT_THAT(frame.at({15, 15}), isGreen);
    EXPECT_THAT(frame.at({45, 15}), isBlue);
    EXPECT_FALSE(texture->upload(PixelFormat::Alpha8, GlContext::maxTextureSize() + 1, 1, nullptr, false));
}

TEST_F(Rendering, AlphaTexturesAreTintedAndOpacityBlends) {
    const uint8_t half = 128;
    Texture* mask = create<Texture>();
    mask->upload(PixelFormat::Alpha8, 1, 1, &half, true);
    show(mask, {0, 0, 50, 50})->setColor({200, 0, 0});
    show(textureOf({"b"}), {50, 0, 50, 50})->setOpacity(51);
    const Screenshot frame = app.nextFrame();
    // Coverage of 128 / 255 over white: 200 * 0.502 + 255 * 0.498 = 227 for red and 127 for the
    // rest. The blue square at 51 / 255 = 0.2 leaves 255 * 0.8 = 204.
    EXPECT_THAT(frame.at({25, 25}), IsColor(227, 127, 127));
    EXPECT_THAT(frame.at({75, 25}), IsColor(204, 204, 255));
}

TEST_F(Rendering, ATrimmedRotatedFrameLandsWhereItsPictureWas) {
    // Upright it is red beside green, in the top-left quarter of a picture twice its size.
    const SpriteFrame::Placement placement{{10, 0, 20, 10}, true, {-10, 5}, {40, 20}};
    // The rotated frame lies in the texture as a column, red above green. Its centre is (-10, 5)
    // from the centre of the 40 x 20 picture, so it covers x 0 to 20 and y 10 to 20. Shown at 80 x
    // 40, that doubles to x 0 to 40 and y 20 to 40.
    place(Sprite::create(create<SpriteFrame>(textureOf({"br", "bg"}, 10), placement)), app.scene(), {0, 0, 80, 40});
    const Screenshot frame = app.nextFrame();
    EXPECT_THAT(frame.at({10, 30}), isRed);
    EXPECT_THAT(frame.at({30, 30}), isGreen);
    EXPECT_THAT(frame.at({50, 30}), isWhite);
    EXPECT_THAT(frame.at({10, 10}), isWhite);
}

TEST_F(Rendering, NineSliceBordersKeepTheirSizeInPoints) {
    Texture* texture = textureOf({"gggg", "rbbr", "rbbr", "rrrr"}, 30);
    // 120 pixels at density 3 are 40 points, and a quarter of that makes borders of 10 points.
    // They stay 10 when the sprite is stretched to 100 x 80, so the top one starts at y = 70.
    texture->setDensity(3);
    EXPECT_EQ(Sprite::create(texture)->contentSize(), (Size{40, 40}));
    show(texture, {0, 0, 100, 80})->setCenterRectNormalized({0.25f, 0.25f, 0.5f, 0.5f});
    const Screenshot frame = app.nextFrame();
    EXPECT_THAT(frame.at({9, 40}), isRed);
    EXPECT_THAT(frame.at({12, 40}), isBlue);
    EXPECT_THAT(frame.at({50, 68}), isBlue);
    EXPECT_THAT(frame.at({50, 71}), isGreen);
}

TEST_F(Rendering, NestedClipsIntersectAndEndWithTheirNode) {
    auto* outer = place(create<ClippingRectangleNode>(), app.scene(), {10, 10, 0, 0});
    outer->setClippingRegion({0, 0, 40, 40});
    auto* inner = place(create<ClippingRectangleNode>(), *outer, {20, 30, 0, 0});
    // In the scene the outer clip covers 10 to 50 both ways, the inner one x 30 to 90 and y 40 to
    // 100. They share 20 x 10 points, which are 40 x 20 pixels.
    inner->setClippingRegion({0, 0, 60, 60});
    Texture* red = textureOf({"r"});
    place(Sprite::create(red), *inner, {-100, -100, 300, 300});
    // Lies outside both clips and is drawn after them, so it only shows if clipping has ended.
    show(red, {90, 90, 10, 10});
    const Screenshot frame = app.nextFrame();
    EXPECT_EQ(frame.count({30, 40, 20, 10}, isRed), 40 * 20);
    EXPECT_EQ(frame.count({0, 0, 100, 100}, isRed), 40 * 20 + 20 * 20);
}

TEST_F(Rendering, SpritesOfOneTextureShareDrawCallsUpToTheIndexLimit) {
    Texture* red = textureOf({"r"});
    // 20,000 sprites of 4 corners need 80,000 vertices, more than the 65,536 that 16-bit indices
    // reach, hence two draw calls. The last sprite stands apart to prove that the second one draws
    // too.
    for (int i = 0; i < 20'000; ++i) show(red, {i == 19'999 ? 50.0f : 0.0f, 0, 2, 2});
    const int64_t before = renderer.drawCallCount();
    EXPECT_THAT(app.nextFrame().at({51, 1}), isRed);
    EXPECT_EQ(renderer.drawCallCount() - before, 2);
}

TEST_F(Rendering, ARenderTextureIsReadBackUprightAndOpaque) {
    const auto target = RenderTexture::create(40, 40);
    Sprite* sprite = place(Sprite::create(textureOf({"r"})), *Node::create(), {0, 10, 10, 10});
    sprite->setOpacity(128);
    target->begin(kOpaqueWhite);
    target->draw(*sprite);
    target->end();
    FImage image;
    // Queued after end, so it reads the finished picture. It holds image and target by reference,
    // so the frame must run before they go out of scope.
    renderer.addCallback([&] { EXPECT_TRUE(target->readPixels(image)); });

    // The sprite went into the texture alone, so the screen stays white.
    EXPECT_EQ(app.nextFrame().count({0, 0, 100, 100}, isWhite), 200 * 200);
    ASSERT_EQ(image.width, 40);
    // The target's 40 pixels are 20 points high, so the sprite, at 10 to 20, fills the upper half.
    // Red at 128 over white gives 127 in green and blue, and alpha must stay full.
    EXPECT_THAT(std::vector(image.pixelAt(5, 5), image.pixelAt(6, 5)), testing::ElementsAre(255, 127, 127, 255));
    EXPECT_EQ(image.pixelAt(5, 35)[1], 255);
}

TEST_F(Rendering, AStateDoesNotInheritTheUniformsOfAnother) {
    const auto program = Program::compile(kVertexShader, R"(uniform sampler2D u_other; uniform float u_red;
        uniform vec2 u_pair; uniform vec4 u_color; uniform mat4 u_matrix;
        void main() {
            gl_FragColor = texture2D(u_other, vec2(0.5)) + vec4(u_red + u_pair.x + u_color.r + u_matrix[0].x, 0, 0, 0);
        })");
    // GL keeps uniform values in the program, which both states share. The first adds four times
    // 0.25 of red to a blue texture and gets magenta. The second sets nothing and must see zeros
    // and its own sprite's green texture.
    auto* full = create<ProgramState>(program);
    full->setTexture("u_other", textureOf({"b"}));
    full->setUniform("u_red", 0.25f);
    full->setUniform("u_pair", Vec2(0.25f));
    full->setUniform("u_color", Color4F{0.25f, 0, 0, 0});
    full->setUniform("u_matrix", Mat4(0.25f));
    show(textureOf({"g"}), {0, 0, 30, 30})->setProgramState(full);
    show(textureOf({"g"}), {30, 0, 30, 30})->setProgramState(create<ProgramState>(program));

    const Screenshot frame = app.nextFrame();
    EXPECT_THAT(frame.at({15, 15}), IsColor(255, 0, 255));
    EXPECT_THAT(frame.at({45, 15}), isGreen);
}

TEST_F(Rendering, ProgramsAndFileTexturesComeBackAfterALostContext) {
    // The scratch folder is also the harness's asset folder, so the cache finds the file by its
    // bare name.
    ASSERT_TRUE(imageOf({"b"}).save(scratchFolder() + "/blue.png", FImage::PNG()));
    TextureCache& cache = Director::shared().textureCache();
    EXPECT_EQ(cache.load("missing.png"), nullptr);
    EXPECT_TRUE(Program::compile(kVertexShader, "not a shader").isNull());
    auto* state =
        create<ProgramState>(Program::compile(kVertexShader, R"(uniform sampler2D u_other; uniform float u_red;
        void main() { gl_FragColor = texture2D(u_other, vec2(0.5)) + vec4(u_red, 0, 0, 0); })"));
    state->setTexture("u_other", cache.load("blue.png"));
    state->setUniform("u_red", 1.0f);
    show(cache.load("blue.png"), {0, 0, 30, 30})->setProgramState(state);
    show(cache.load("blue.png"), {30, 0, 30, 30});
    show(textureOf({"g"}), {60, 0, 30, 30});
    EXPECT_THAT(app.nextFrame().at({75, 15}), isGreen);

    // Textures and programs die with the context. The program can be compiled again and the blue
    // texture read from its file, but the green one was uploaded from memory and has no source.
    app.loseContext();
    const Screenshot frame = app.nextFrame();
    EXPECT_THAT(frame.at({15, 15}), IsColor(255, 0, 255));
    EXPECT_THAT(frame.at({45, 15}), isBlue);
    EXPECT_THAT(frame.at({75, 15}), isWhite) << "a texture that nobody filled again is left out";

    // The nodes that use the texture go first, so that removeUnused finds it idle.
    app.scene().removeAllChildren();
    cache.removeUnused();
    EXPECT_EQ(cache.find("blue.png"), nullptr);
}

}  // namespace
