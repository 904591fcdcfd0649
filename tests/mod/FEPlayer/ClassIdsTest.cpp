/*
 * Compares the list in `kClassIds` with the classes that the running app registers, then tries the
 * toolkit's components in a prefab. For the comparison, `baseOf` finds the base of a class by
 * creating an object and asking it for its chain of managers. The `ToolkitClasses` fixture opens
 * the prefab in a window of a new scene for each test. The tests then reach components by the GUID
 * of their node and judge them by pixels, positions and reported assertions.
 */
#include <filesystem>

#include "mod/FEPlayer/FEClassIds.h"
#include "mod/engine/Director.h"
#include "mod/engine/ProgramState.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/FScrollCtrl.h"
#include "mod/ftarvo/FTakeScreenshot.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"
#include "mod/ftarvo/FVertexDrawNode.h"
#include "mod/ftarvo/FZoomCtrl.h"
#include "mod/ftarvo/font/FFont.h"
#include "mod/ftarvo/font/FFontCache.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"

using namespace testing;

namespace {

/// The class whose property set is applied just before that of the manager's own class.
std::string baseOf(IFEPlayerPropertiesManager& manager) {
    IFEPlayerPropertiesObject* object = manager.propertiesCreateObject();
    // Only scenes make touch layers: their manager creates nothing.
    if (&manager == &FTouchProcessorLayer::FEPropertiesManagerObject::shared) {
        object = engine::create<FTouchProcessorLayer>();
    }
    // Deletes the object on return if it is a component. For anything else the cast gives null and
    // nothing is deleted here.
    const std::unique_ptr<FComponent> unheld(dynamic_cast<FComponent*>(object));
    IFEPlayerPropertiesObject::Managers chain;
    object->propertiesManagers(chain);
    // The chain runs from the most basic class to the object's own, so its manager must come last.
    // For a chain of A, B, C the answer is B; a chain of one has no base and gives an empty
    // string.
    EXPECT_EQ(chain.indexof(&manager), chain.count - 1) << manager.classGUID;
    return chain.count > 1 ? chain[chain.count - 2]->classGUID : "";
}

class ToolkitClasses : public PlayerTest {
protected:
    ToolkitClasses() {
        // The textures and the font are made ready before the prefab is created, so that it can
        // find them by name.
        addGreenTexture();
        addAsset("blue", "texture", pngOf({"b"}), R"({"place": {"aw": 1, "ah": 1, "rx": 1, "ry": 1}})");
        font.create()->atlas.create()->initialize(256, 256);
        font->addFontSystem(true);
        FFontCache::registerFont("UI", font);

        FScene* scene = FScene::create();
        root =
            addPrefab("Toolkit", readFile(RUBITINT_SOURCE_DIR "/tests/mod/FEPlayer/fixtures/Toolkit.json"))->create();
        scene->windowsManager.open(root->fGetComponent<FWindow>(), false);
        engine::Director::shared().replaceScene(scene);
        // The tests expect the scene as it is after this half second, when what moves at the start
        // has moved.
        app.stepFor(0.5f);
    }

    template <class T>
    T& componentOf(const std::string& nodeGUID) {
        // Both the node and its component must exist, since neither result is checked before it is
        // dereferenced.
        return *root->prefabChildByGUID(nodeGUID)->fGetComponent<T>();
    }

    FObjectWrapper<FFont> font;
    engine::Node* root;
};

}  // namespace

TEST(ClassIds, ThePackersListIsTheRegistryOfTheRunningApp) {
    Harness app;
    // The registry is filled while the app starts, so frames have to pass before it can be
    // compared.
    ASSERT_TRUE(app.stepUntil([] { return !FEPlayer::shared.propertiesManagers().empty(); }));
    using Row = std::tuple<std::string, bool, std::string>;
    // Sets make the order of the rows irrelevant, and a row differs if its id, its kind or its
    // base does.
    std::set<Row> listed, registered;
    for (const FEClassId& row : kClassIds) listed.emplace(row.id, row.isComponent, row.base);
    for (const auto& [id, manager] : FEPlayer::shared.propertiesManagers()) {
        registered.emplace(id, manager->isComponent, baseOf(*manager));
    }
    EXPECT_THAT(registered, ContainerEq(listed));
}

TEST_F(ToolkitClasses, LayOutAnimateAndDrawFromAPrefab) {
    auto& triangles = componentOf<FVertexDrawNode>("triangles");
    triangles.node->setProgramState(new engine::ProgramState(engine::BuiltinProgram::PositionColor));
    triangles.addQuad({0, 0, 20, 20}, {}, {255, 0, 255, 255});
    FTakeScreenshot::screenshotsPath = scratchFolder() + "/shots";
    // The folder is new, so any file found in it at the end comes from this screenshot.
    std::filesystem::create_directory(FTakeScreenshot::screenshotsPath);
    root->fGetComponent<FTakeScreenshot>()->takeScreenshot();

    const Screenshot screen = app.nextFrame();
    // The count is the whole area, 20 by 20, so not one pixel may differ.
    EXPECT_EQ(screen.count({0, 80, 20, 20}, IsColor(255, 0, 0)), 400) << "docked colour";
    EXPECT_THAT(screen.at({50, 90}), IsColor(127, 0, 127, 10)) << "gradient";
    EXPECT_EQ(screen.count({80, 80, 20, 20}, IsColor(0, 255, 0)), 400) << "constrained tiles";
    // The area has 800 pixels, and 200 are half of a 20 by 20 tile.
    EXPECT_EQ(screen.count({0, 40, 40, 20}, IsColor(0, 0, 255)), 200) << "slid half out of its clip";
    // The edges of letters are blended, hence a wide tolerance and a lower bound instead of an
    // exact count.
    EXPECT_GT(screen.count({40, 40, 20, 20}, IsColor(0, 0, 0, 40)), 20) << "label";
    EXPECT_EQ(screen.count({80, 40, 20, 20}, IsColor(255, 0, 255)), 400) << "triangles";
    // The screenshot's file is looked for only after one more frame.
    app.step();
    EXPECT_FALSE(std::filesystem::is_empty(FTakeScreenshot::screenshotsPath));
}

TEST_F(ToolkitClasses, FollowTouchesFromAPrefab) {
    int clicks = 0;
    componentOf<FButtonPerformer>("button").onClick = [&](FButtonPerformer*) { ++clicks; };
    app.touchDown({10, 10});
    // The button is looked at while it is held and again after the release, and the whole touch
    // must count as a single click.
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(0, 0, 0));
    app.touchUp({10, 10});
    EXPECT_THAT(app.nextFrame().at({10, 10}), IsColor(0, 255, 0));
    EXPECT_EQ(clicks, 1);

    app.touchDown({30, 30});
    EXPECT_THAT(app.nextFrame().at({30, 30}), IsColor(0, 0, 255));
    app.touchUp({30, 30});
    EXPECT_THAT(app.nextFrame().at({30, 30}), IsColor(0, 255, 0));

    auto& list = componentOf<FScrollCtrl>("list");
    // An item this long gives the list room to scroll.
    list.addItem(engine::Node::create(), 500);
    app.drag({55, 10}, {5, 10});
    // The bound is loose: a drag of 50 to the left has to carry the content more than 20.
    EXPECT_LT(list.mover()->position().x, -20);

    auto& zoom = componentOf<FZoomCtrl>("zoom");
    zoom.zoomNode = root->prefabChildByGUID("canvas");
    // Lets the drag move the canvas freely, without a limit that could hold it back.
    zoom.isLimitPosition = false;
    app.drag({95, 10}, {45, 10});
    EXPECT_LT(zoom.zoomNode->position().x, -20);
}

TEST_F(ToolkitClasses, ASecondRegistrationAndAnObjectOfAnotherClassAreReported) {
    FTarvo::registerDefaultComponents();
    // The number is exact, so it has to change when a class joins or leaves the default
    // registration.
    EXPECT_THAT(takeAssertions(), AllOf(SizeIs(23), Each(HasSubstr("#ins.second#"))));
    // The root is a node that has a window, not a window itself, so the manager must refuse it.
    FWindow::FEPropertiesManagerObject::shared.propertiesLoad(root, json("{}"), true);
    EXPECT_THAT(takeAssertions(), ElementsAre(HasSubstr("FWindow")));
}
