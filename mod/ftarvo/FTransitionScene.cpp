/*
 * Changes scenes in three steps. _changeScene opens a cover over the old scene; once that is open,
 * _runInterimScene replaces the scene by an FTransitionScene, whose update calls _prepare and then
 * _showNextScene. That runs the factory, shows its scene under a second cover and closes the
 * cover. A cover that cannot be made is reported and its step skipped, so the change still goes
 * through.
 */
#include "mod/ftarvo/FTransitionScene.h"

#include "mod/core/FAssert.h"
#include "mod/engine/Director.h"

namespace {

/// Null, after an assertion, when the animation makes no such node.
engine::Node* createCover(FTransitionSceneAnimation* animation, engine::Node* (FTransitionSceneAnimation::*create)()) {
    engine::Node* node = animation ? (animation->*create)() : nullptr;
    if (!node) FAssert::report("node");
    return node;
}

}  // namespace

FTransitionScene::SceneFactory FTransitionScene::_makeSceneFactory(std::function<FWindow*(FScene&)> openTarget,
                                                                   Fallback fallback) {
    return [openTarget = std::move(openTarget), fallback = std::move(fallback)](FWindow** target) {
        FScene* scene = FScene::create();
        *target = openTarget(*scene);
        if (*target) return scene;

        // The first scene already has the failed window open, so the fallback gets a fresh one.
        // The target stays null, and so nobody hears onOpened.
        FScene* fallbackScene = FScene::create();
        fallbackScene->windowsManager.open(fallback ? fallback() : nullptr, false);
        return fallbackScene;
    };
}

void FTransitionScene::_changeScene(FWindowsManager& manager, FTransitionSceneAnimation* animation,
                                    SceneFactory factory, Prepare prepare) {
    // The callback outlives this call, so it holds the animation and owns the two functions.
    const auto onCovered = [animation = FObjectWrapper<FTransitionSceneAnimation>(animation),
                            factory = std::move(factory),
                            prepare = std::move(prepare)](FWindow*) { _runInterimScene(animation, factory, prepare); };
    engine::Node* node = createCover(animation, &FTransitionSceneAnimation::transitionCreateOutPopup);
    if (!node) return onCovered(nullptr);

    FWindow* cover = node->fRequireComponent<FWindow>();
    cover->onOpened = onCovered;
    manager.open(cover, true);
}

void FTransitionScene::_runInterimScene(FTransitionSceneAnimation* animation, SceneFactory factory, Prepare prepare) {
    auto* scene = engine::create<FTransitionScene>();
    if (engine::Node* node = createCover(animation, &FTransitionSceneAnimation::transitionCreateTransitionScene)) {
        scene->addChild(node);
        node->setContentSize(scene->contentSize());
    }
    scene->_animation = animation;
    scene->_prepare = std::move(prepare);
    scene->_sceneFactory = std::move(factory);
    engine::Director::shared().replaceScene(scene);
}

bool FTransitionScene::init() {
    if (!Scene::init()) return false;
    scheduleUpdate();
    return true;
}

void FTransitionScene::update(float dt) {
    Scene::update(dt);
    const bool isFirstUpdate = _frameCounter++ == 0;
    // When _prepare answers true the update stays scheduled. The counter is then 1, so the next
    // update skips _prepare and loads.
    if (isFirstUpdate && _prepare && _prepare()) return;
    // Stops the updates first, so that the next scene is made once.
    unscheduleUpdate();
    _showNextScene();
}

void FTransitionScene::_showNextScene() {
    FWindow* target = nullptr;
    FScene* scene = _sceneFactory ? _sceneFactory(&target) : nullptr;
    if (!scene) return FAssert::report("scene");
    // The new scene is in place before its cover is made.
    engine::Director::shared().replaceScene(scene);

    const auto onUncovered = [target = FObjectWrapper<FWindow>(target)](FWindow*) {
        if (target) target->_call(target->onOpened);
    };
    engine::Node* node = createCover(_animation, &FTransitionSceneAnimation::transitionCreateInPopup);
    if (!node) return onUncovered(nullptr);

    FWindow* cover = node->fRequireComponent<FWindow>();
    scene->windowsManager.open(cover, false);
    // Set before close, so that the closing cannot be missed.
    cover->onClosed = onUncovered;
    cover->close(true);
}
