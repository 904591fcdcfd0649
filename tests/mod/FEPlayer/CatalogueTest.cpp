/*
 * Follows assets from their registration to the screen: they are added under a GUID and a name,
 * looked up by kind, loaded and drawn. Pictures are written as rows of letters, which `pngOf`
 * turns into files and `drawn` reads back from a screenshot, so source and result can be compared
 * by eye. Lookups that fail may report an assertion. `takeAssertions` returns those gathered so
 * far and clears them, so each call covers only the steps since the last one.
 */
#include "mod/FEPlayer/assets/FEPlayerAssetModel.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"
#include "mod/engine/ModelLoader.h"
#include "mod/engine/Sprite.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"

using namespace testing;

class Catalogue : public PlayerTest {
protected:
    engine::SpriteFrame* frameOf(const std::string& name) {
        // The `true` asks for the asset to be loaded as well as found.
        return player.getAssetByName<FEPlayerAssetTexture>(name, true)->getSpriteFrame();
    }

    /// Draws the frame at (0, 0) and answers the pixels in the letters of pngOf.
    std::vector<std::string> drawn(engine::SpriteFrame* frame) {
        // Takes away the sprite of an earlier call, which would otherwise show through.
        app.scene().removeAllChildren();
        engine::Sprite* sprite = engine::Sprite::create(frame);
        sprite->setAnchorPoint({0, 0});
        app.scene().addChild(sprite);
        const Screenshot screen = app.nextFrame();

        std::vector<std::string> rows;
        // Samples the centres of pixels from the top down, since y grows upwards: a height of 5
        // gives 4.5 to 0.5. The rows thus come in the order of `pngOf`.
        for (float y = sprite->contentSize().height - 0.5f; y > 0; --y) {
            std::string& row = rows.emplace_back();
            for (float x = 0.5f; x < sprite->contentSize().width; ++x) {
                const auto [r, g, b] = screen.at({x, y});
                // White has to be tested first, because its red is above 250 too. A blended colour
                // gives '?', which matches no letter of a source picture.
                row += r + g + b > 700 ? '.' : r > 250 ? 'r' : g > 250 ? 'g' : b > 250 ? 'b' : '?';
            }
        }
        return rows;
    }
};

TEST_F(Catalogue, LooksUpByKindAndKeepsTheFirstOfTwoEntries) {
    auto& factories = FEPlayerAsset::FactoryManager::shared;
    FEPlayerAsset* first = factories.createAsset("id", "first", "model", {});
    FEPlayerAsset* second = factories.createAsset("id", "second", "model", {});
    EXPECT_EQ(factories.createAsset("other", "other", "sound", {}), nullptr);
    // The GUID stays with the first entry, but the second can still be found by its name.
    EXPECT_EQ(player.getAssetByGUID("id", false), first);
    EXPECT_EQ(player.getAssetByName<FEPlayerAssetModel>("second", true), second);
    EXPECT_EQ(player.getAssetByName<FEPlayerAssetPrefab>("first", true), nullptr);
    EXPECT_EQ(player.getAssetByName<FEPlayerAssetPrefab>("absent", false), nullptr);
    EXPECT_FALSE(first->isLoaded());
    EXPECT_TRUE(second->isLoaded());
    EXPECT_THAT(takeAssertions(), IsEmpty());

    // The lookups above missed in silence. A name that nobody has is reported when loading is
    // asked for, and so is a GUID that belongs to another kind.
    EXPECT_EQ(player.getAssetByName<FEPlayerAssetPrefab>("absent", true), nullptr);
    EXPECT_EQ(player.getAssetByGUID<FEPlayerAssetPrefab>("id", true), nullptr);
    EXPECT_THAT(takeAssertions(), ElementsAre(HasSubstr("#!load#"), HasSubstr("#asset#")));
}

TEST_F(Catalogue, DrawsTrimmedAndRotatedRegionsAlsoAfterALostContext) {
    addAsset("sheet", "atlas", pngOf({"rg.br", "bb.gr", "...gb"}), R"({"version": 0, "textures": [
        {"guid": "t", "name": "trimmed", "atlasGUID": "sheet",
         "place": {"ax": 0, "ay": 0, "aw": 2, "ah": 2, "ox": 2, "oy": 1, "rx": 5, "ry": 5}},
        {"guid": "r", "name": "rotated", "atlasGUID": "sheet",
         "place": {"ax": 3, "ay": 0, "aw": 3, "ah": 2, "rx": 3, "ry": 2, "isRotated": true}}]})");
    // The 2 by 2 region sits 2 from the left and 1 from the top of a 5 by 5 frame, and the trimmed
    // border is drawn empty.
    EXPECT_THAT(drawn(frameOf("trimmed")), ElementsAre(".....", "..rg.", "..bb.", ".....", "....."));
    EXPECT_EQ(frameOf("trimmed")->texture(), frameOf("rotated")->texture());
    EXPECT_FALSE(frameOf("trimmed")->texture()->feIsRecreatable);
    EXPECT_EQ(frameOf("rotated")->feAssetGUID, "r");

    app.loseContext();
    player.unloadAllAssets();
    // The sheet holds this region turned, as the columns "bgg" and "rrb" read downwards. Upright,
    // the right column becomes the top row.
    EXPECT_THAT(drawn(frameOf("rotated")), ElementsAre("rrb", "bgg"));
}

TEST_F(Catalogue, ATextureThatFailedIsTriedAgainOnlyAfterAnUnload) {
    addAsset("picture", "texture", "no image", R"({"place": {"aw": 2, "ah": 1, "rx": 2, "ry": 1}})");
    EXPECT_EQ(frameOf("picture")->texture(), nullptr);
    writeFile(player.baseFolder + "picture", pngOf({"rb"}));
    // The file is sound by now, but the failure is remembered until the unload. Both attempts
    // together give one report.
    EXPECT_EQ(frameOf("picture")->texture(), nullptr);
    EXPECT_THAT(takeAssertions(), SizeIs(1));

    player.unloadAllAssets();
    EXPECT_THAT(drawn(frameOf("picture")), ElementsAre("rb"));
    EXPECT_THAT(takeAssertions(), IsEmpty());

    EXPECT_FALSE(addAsset("future", "atlas", pngOf({"r"}), R"({"version": 1})")->playerAssetLoad());
    EXPECT_THAT(takeAssertions(), SizeIs(1));
}

TEST_F(Catalogue, ServesModelPathsAndLeavesOthersToTheFiles) {
    addAsset("cube", "model", "12345");
    FHeap<uint8_t> bytes;
    EXPECT_TRUE(engine::readModelFile("/FEPlayerModel/cube/model.v7m", bytes));
    EXPECT_EQ(bytes.count, 5);
    EXPECT_TRUE(engine::readModelFile(player.baseFolder + "cube", bytes));
    EXPECT_FALSE(engine::readModelFile(FEPlayerAssetModel::filepathFromGuid("absent"), bytes));
    EXPECT_THAT(takeAssertions(), IsEmpty());

    std::string guid;
    // Without the file name at its end the path is not that of a model, and this is reported,
    // unlike the absent GUID above.
    EXPECT_FALSE(FEPlayerAssetModel::guidModelFromPath("/FEPlayerModel/cube", guid));
    EXPECT_THAT(takeAssertions(), SizeIs(1));
}
