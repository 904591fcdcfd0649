/*
 * Renders small scenes with one drawing component at a time and samples or counts the pixels that
 * differ from the white background. add() makes a node with a component, and quarters() supplies a
 * texture whose four colours show which way round a tile lies. Where pixels would say too little,
 * the tests read vertices or the saved file. An expected assertion is announced to the harness
 * before the call that raises it.
 */
#include <filesystem>

#include "mod/engine/Scene.h"
#include "mod/ftarvo/FClippingRectangleNode.h"
#include "mod/ftarvo/FColorNode.h"
#include "mod/ftarvo/FTakeScreenshot.h"
#include "mod/ftarvo/FTiledSprite.h"
#include "tests/support/Harness.h"
#include "tests/support/Json.h"

namespace {

using engine::Color4B;
using engine::Node;

class DrawingComponentsTest : public testing::Test {
protected:
    template <class Component>
    Component* add(engine::Size size, Node* parent = nullptr) {
        // Without a parent the node goes straight into the scene. The size is set last, so the
        // component is already there to follow the change.
        Node* node = Node::create();
        (parent ? parent : &app.scene())->addChild(node);
        Component* component = node->fRequireComponent<Component>();
        node->setContentSize(size);
        return component;
    }

    /// A region of a 20 x 20 texture whose quarters are red and green above, blue and black below.
    static engine::SpriteFrame* quarters(engine::Rect region) {
        std::vector<FColor_t> pixels;
        // Red is the lowest byte and alpha the highest, so 0xFF0000FF is opaque red.
        constexpr FColor_t colors[2][2] = {{0xFF0000FF, 0xFF00FF00}, {0xFFFF0000, 0xFF000000}};
        // i / 200 picks the upper or lower ten rows and i % 20 / 10 the left or right half. Pixel
        // 215 is row 10, column 15 and so takes colors[1][1], black.
        for (int i = 0; i < 400; ++i) pixels.push_back(colors[i / 200][i % 20 / 10]);
        auto* texture = engine::create<engine::Texture>();
        texture->upload(engine::PixelFormat::Rgba8888, 20, 20, pixels.data(), true);
        return engine::create<engine::SpriteFrame>(
            texture, engine::SpriteFrame::Placement{.rect = region, .untrimmedSize = {region.width, region.height}});
    }

    Harness app{{.boot = Boot::EngineOnly, .size = {100, 100}}};
};

TEST_F(DrawingComponentsTest, AColorNodeFollowsItsNodeAndOnlyItsOwnColourFades) {
    FColorNode* fill = add<FColorNode>({40, 50});
    fill->node->setColor({255, 0, 0});
    fill->node->setOpacity(128);
    // The colour is multiplied by its opacity: 255 at 128 of 255 becomes 128. Over white this adds
    // 127 to each channel, hence 255, 127, 127 on the screen.
    EXPECT_EQ(fill->vertices[2].color, (Color4B{128, 0, 0, 128}));
    app.step();
    EXPECT_THAT(app.screenshot().at({20, 45}), IsColor(255, 127, 127));
    EXPECT_EQ(app.screenshot().count({0, 0, 100, 100}, Not(IsColor(255, 255, 255))), 40 * 50);

    // The number is 0xFF00FF00, opaque green. It appears at full strength at the far edge, while
    // the node's own red stays half transparent.
    loadKeys(fill, R"({"useGradient": true, "gradientColor2": 4278255360})");
    app.step();
    // Half a point from the edge the gradient has already moved by one percent, about 2.5 of 255,
    // which the tolerance of 4 absorbs.
    EXPECT_THAT(app.screenshot().at({20, 49.5f}), IsColor(0, 255, 0, 4));
    EXPECT_THAT(app.screenshot().at({20, 0.5f}), IsColor(255, 127, 127, 4));
}

TEST_F(DrawingComponentsTest, ComponentsWithoutWhatTheyNeedDrawNothing) {
    Node* bare = Node::create();
    app.scene().addChild(bare);
    // Put on directly, not through fRequireComponent() as add() does. The node is black further
    // down, so that anything drawn after all would show on white.
    bare->fSetComponent(new FColorNode);
    bare->fSetComponent(new FTiledSprite);
    app.expectAssertion("FTiledSprite");
    bare->setContentSize({50, 50});
    bare->setColor({0, 0, 0});

    Node* withoutProgram = add<FColorNode>({50, 50})->node;
    withoutProgram->setColor({0, 0, 0});
    app.expectAssertion("programState");
    withoutProgram->setProgramState(nullptr);
    app.step();
    // Both nodes cover this point, so one sample speaks for both.
    EXPECT_THAT(app.screenshot().at({20, 20}), IsColor(255, 255, 255));
}

TEST_F(DrawingComponentsTest, TilesMirrorEachOtherAndTheLastIsCut) {
    // 50 x 30 holds two and a half tiles across and one and a half up. Every second tile is
    // mirrored, so the colours along x run red, green, green, red, red, and along y red, blue,
    // blue.
    add<FTiledSprite>({50, 30})->setSpriteFrame(quarters({0, 0, 20, 20}));
    app.step();
    const Screenshot shot = app.screenshot();
    const auto red = IsColor(255, 0, 0), green = IsColor(0, 255, 0), blue = IsColor(0, 0, 255);
    EXPECT_THAT(shot.at({5, 5}), red);
    EXPECT_THAT(shot.at({15, 5}), green);
    EXPECT_THAT(shot.at({25, 5}), green);
    EXPECT_THAT(shot.at({35, 5}), red);
    EXPECT_THAT(shot.at({49, 5}), red);
    EXPECT_THAT(shot.at({5, 15}), blue);
    EXPECT_THAT(shot.at({5, 29}), blue);
    // The exact area shows that the cut tiles neither spill over nor leave a gap.
    EXPECT_EQ(shot.count({0, 0, 100, 100}, Not(IsColor(255, 255, 255))), 50 * 30);
}

TEST_F(DrawingComponentsTest, TilingEndsForAnEmptyFrameAndWhereIndicesEnd) {
    FTiledSprite* tiled = add<FTiledSprite>({1e9f, 1e9f});
    const FVertexDrawNode& drawer = *tiled->node->fGetComponent<FVertexDrawNode>();
    tiled->setSpriteFrame(quarters({0, 0, 1, 1}));
    // Tiles of 1 x 1 could never fill this size. Filling ends at 65536 vertices, the most that
    // 16-bit indices can address, which is 16384 tiles.
    EXPECT_EQ(drawer.vertices.count, 65536);
    // A tile without a size would never advance, so it has to give no vertices and also clear
    // those of the frame before.
    tiled->setSpriteFrame(quarters({0, 0, 0, 0}));
    EXPECT_TRUE(drawer.vertices.isEmpty());
}

TEST_F(DrawingComponentsTest, AClippingNodeClipsToItsRectangleWhateverItsAnchor) {
    FClippingRectangleNode* clip = FClippingRectangleNode::create();
    app.scene().addChild(clip);
    // With this anchor at (50, 50), a 20 x 10 rectangle spans 40 to 60 across and 40 to 50 up. The
    // black content covers the whole screen, so only clipping can limit it.
    clip->setAnchorPoint({0.5f, 1});
    clip->setPosition({50, 50});
    clip->setContentSize({20, 10});
    Node* content = add<FColorNode>({400, 400}, clip)->node;
    content->setColor({0, 0, 0});
    content->setPosition({-200, -200});
    app.step();
    EXPECT_EQ(app.screenshot().count({40, 40, 20, 10}, IsColor(0, 0, 0)), 200);
    // The first count shows that the rectangle is full, and the same count over the whole screen
    // that nothing lies outside it.
    EXPECT_EQ(app.screenshot().count({0, 0, 100, 100}, IsColor(0, 0, 0)), 200);
}

TEST_F(DrawingComponentsTest, AScreenshotIsAPngWithAlphaThatOutlivesItsNode) {
    FTakeScreenshot* camera = add<FTakeScreenshot>({30, 20});
    add<FColorNode>({10, 20}, camera->node)->node->setColor({0, 0, 255});
    app.expectAssertion("FTakeScreenshot");
    // Asked for before the test has set a folder, this one asserts. The single file found at the
    // end shows that it saved nothing.
    camera->takeScreenshot();

    FTakeScreenshot::screenshotsPath = scratchFolder() + "/shots";
    std::filesystem::create_directory(FTakeScreenshot::screenshotsPath);
    camera->takeScreenshot();
    // The node leaves before another frame is stepped, so the picture must not depend on it
    // staying in the scene.
    camera->node->removeFromParent();
    app.step(2);

    const std::vector<std::filesystem::path> files(
        std::filesystem::directory_iterator(FTakeScreenshot::screenshotsPath), {});
    // Has to stop the test on failure, since files[0] is read next.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("[0-9 -]+-30x20-[0-9]+\\.png"));
    FImage image;
    ASSERT_TRUE(image.load(files[0].string(), FImage::PNG()));
    EXPECT_THAT(std::span(image.pixelAt(5, 5), 4), testing::ElementsAre(0, 0, 255, 255));
    // The fill is only 10 wide, so this pixel is bare and has to be transparent instead of white.
    EXPECT_EQ(image.pixelAt(25, 5)[3], 0);
}

}  // namespace
