/*
 * Checks the engine helpers on textures, the node hierarchy and lower-casing. The texture test
 * needs a booted engine and reads the assertions from its journal, while the others work on bare
 * nodes and strings without a harness.
 */
#include <gmock/gmock.h>

#include "mod/engine/Scene.h"
#include "mod/ftarvocore/FTarvo.h"
#include "tests/support/Harness.h"

TEST(FTarvo, MakesTexturesOfOneThreeAndFourChannels) {
    Harness app({.boot = Boot::EngineOnly, .size = {10, 10}});
    FImage image;
    const std::pair<int, engine::PixelFormat> formats[] = {
        {1, engine::PixelFormat::Alpha8}, {3, engine::PixelFormat::Rgb888}, {4, engine::PixelFormat::Rgba8888}};
    for (const auto& [channels, format] : formats) {
        image.alloc(3, 5, channels);
        const auto texture = FTarvo::createTexture(image, channels == 4);
        ASSERT_FALSE(texture.isNull());
        EXPECT_EQ(texture->format(), format);
        EXPECT_EQ(texture->isPremultiplied(), channels == 4);
        EXPECT_FALSE(texture->feIsRecreatable);
    }

    app.expectAssertion("FTarvo");
    // Two channels match none of the formats above, and 100000 pixels is too wide. Each refusal
    // must give a null texture and one journalled assertion, which makes the two counted at the
    // end.
    image.alloc(3, 5, 2);
    EXPECT_TRUE(FTarvo::createTexture(image, false).isNull());
    image.alloc(100000, 1, 1);
    EXPECT_TRUE(FTarvo::createTexture(image, false).isNull());
    EXPECT_THAT(app.journal().assertions(), testing::SizeIs(2));
}

TEST(FTarvo, ClimbsTheWholeHierarchy) {
    engine::Node* top = engine::Node::create();
    engine::Node* middle = engine::Node::create();
    engine::Node* leaf = engine::Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(FTarvo::isVisibleInHierarchy(leaf));
    // Only the top is hidden, so the leaf's own flag is still set and the answer must come from
    // its ancestors.
    top->setVisible(false);
    EXPECT_FALSE(FTarvo::isVisibleInHierarchy(leaf));

    EXPECT_TRUE(FTarvo::isNodeHasParent(leaf, top));
    // A node counts as its own parent here, while a null parent matches nothing.
    EXPECT_TRUE(FTarvo::isNodeHasParent(leaf, leaf));
    EXPECT_FALSE(FTarvo::isNodeHasParent(top, leaf));
    EXPECT_FALSE(FTarvo::isNodeHasParent(leaf, nullptr));
}

TEST(FTarvo, LowersEveryScript) {
    EXPECT_EQ(FTarvo::utf8_lower("ÄPFEL Кот Ω 猫 🐈 1!"), "äpfel кот ω 猫 🐈 1!");
    // 0xC3 opens a two-byte sequence that never ends. Such text comes back whole and unchanged, so
    // even the A stays a capital.
    EXPECT_EQ(FTarvo::utf8_lower("A\xC3"), "A\xC3");
}
