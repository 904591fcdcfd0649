/*
 * Draws one prefab screen at the scales 1, 2 and 3 and checks that its layout in points and its
 * rough look agree. Each scale runs in a child process, which leaves a screenshot and a JSON file
 * of node rectangles in the scratch folder. The parent then reads these back and compares scales 1
 * and 2 with 3, the finest.
 */
#include "mod/core/FImageResizer.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/FScrollCtrl.h"
#include "mod/ftarvo/font/FFontCache.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"
#include "tests/mod/ftarvo/text/TestFonts.h"
#include "tests/mod/ftarvo/text/TrueTypeAssets.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr engine::Size kScreen{320, 400};
// In points, and a divisor of both screen sides, giving 40 x 50 cells. Ink that moves one point
// along one axis changes 8 of a cell's 64 points, an eighth of 255; both axes together give the
// limit 510 / 8 = 63.
constexpr int kCellSide = 8;
/// Glyphs land on whole pixels. This is what a cell's mean can gain from ink that moves a point along both axes.
constexpr int kMaxCellChange = 2 * 255 / kCellSide;

std::string pathOf(const std::string& result, int scale) {
    return scratchFolder() + '/' + result + std::to_string(scale);
}

FObjectWrapper<FFont> registerFont(const std::string& name) {
    const FObjectWrapper<FFont> font = makeFont();
    name == "trueType" ? font->addFontTTF(kTrueTypeName) : font->addFontSystem(name == "bold");
    FFontCache::registerFont(name, font);
    return font;
}

void fillAndScroll(engine::Node& listNode, FFont* font, double itemLength) {
    FScrollCtrl& list = *listNode.fGetComponent<FScrollCtrl>();
    for (int i = 1; i <= 12; ++i) {
        engine::Node* item = engine::Node::create();
        addLabel(*item, font, "Item " + std::to_string(i), 15, {8, 8});
        list.addItem(item, itemLength);
    }
    // One and a half items in, 45 for a length of 30, so that the scroll position does not fall on
    // an item's edge.
    list.scrollToPosition(itemLength * 1.5, false);
}

/// Leaves a screenshot, and the rectangle of every node of the prefab, in the scratch folder.
void showScreen(int scale) {
    Harness app({.boot = Boot::EngineOnly, .size = kScreen, .scale = float(scale), .assetFolder = trueTypeAssets()});
    FTarvo::registerDefaultComponents();
    const auto system = registerFont("system"), bold = registerFont("bold"), trueType = registerFont("trueType");
    FEPlayer::shared.baseFolder = RUBITINT_SOURCE_DIR "/tests/mod/FEPlayer/fixtures/";
    FEPlayerAsset::FactoryManager::shared.createAsset("Screen.json", "", "prefab", {});
    engine::Node* root = FEPlayerAssetPrefab::create("Screen.json");
    FScene* scene = FScene::create();
    scene->windowsManager.open(root->fGetComponent<FWindow>(), false);
    engine::Director::shared().replaceScene(scene);
    app.step(2);
    fillAndScroll(*root->prefabChildByGUID("list"), system, 30);
    fillAndScroll(*root->prefabChildByGUID("strip"), bold, 70);
    app.step(2);

    Json::Value boxes;
    root->enumerateChildren([&](engine::Node* node) {
        // The items and labels added by code carry no GUID, so only the prefab's own nodes are
        // written out.
        if (node->nodeGUID.empty()) return true;
        const engine::Vec2 corner = node->toWorldSpace({0, 0});
        const auto [width, height] = node->contentSize();
        // The order is x, y, width, height; the comparison relies on index 2 being the width.
        for (const float length : {corner.x, corner.y, width, height}) boxes[node->nodeGUID].append(length);
        return true;
    });
    writeFile(pathOf("boxes", scale), FJson::write(boxes));
    app.screenshot().save(pathOf("screen", scale));
}

/// The screenshot's mean colour in each square of kCellSide points.
FImage cellsAt(int scale) {
    FImage image;
    EXPECT_TRUE(image.load(pathOf("screen", scale)));
    // The target is 40 x 50 at every scale, so a cell averages 8 x 8 pixels at scale 1 and 24 x 24
    // at scale 3, and the results can be compared item by item.
    EXPECT_TRUE(FImageResizer<>::resize(image, kScreen.width / kCellSide, kScreen.height / kCellSide, image));
    return image;
}

TEST(ScreenScales, LabelsListsAndBothLayoutsHaveOneGeometry) {
    // The engine and the player are reached through shared objects, so a process of its own gives
    // each scale a fresh set.
    for (const int scale : {1, 2, 3}) runInChild([scale] { showScreen(scale); });

    const Json::Value finest = json(readFile(pathOf("boxes", 3)));
    // Guards the loop below, which would pass without comparing anything if the file held no
    // boxes.
    ASSERT_EQ(finest.size(), 9);
    const FImage finestCells = cellsAt(3);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const Json::Value boxes = json(readFile(pathOf("boxes", scale)));
        for (const std::string& name : finest.getMemberNames()) {
            for (int i = 0; i < 4; ++i) {
                // FreeType rounds each advance to whole pixels.
                const double tolerance = name == "trueType" && i == 2 ? 1 : 0.01;
                EXPECT_NEAR(boxes[name][i].asDouble(), finest[name][i].asDouble(), tolerance) << name;
            }
        }
        const FImage cells = cellsAt(scale);
        int worst = 0;
        for (int i = 0; i < cells.pixels.count; ++i) {
            worst = std::max(worst, std::abs(cells.pixels[i] - finestCells.pixels[i]));
        }
        // The limit applies to the single worst channel of any cell, so one misplaced label cannot
        // be averaged away by the rest of the screen.
        EXPECT_LE(worst, kMaxCellChange);
    }
}

}  // namespace
