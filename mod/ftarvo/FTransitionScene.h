#pragma once

#include <functional>
#include <utility>

#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/FTransitionSceneAnimation.h"

/// The scene that runs for a frame or two between two screens, so that the old one is gone before the new one
/// loads. Main thread only.
class FTransitionScene : public engine::Scene {
public:
    using Fallback = std::function<FWindow*()>;
    using Prepare = std::function<bool()>;

    /// Covers the scene of `manager`, replaces it by a new FScene whose window is a new T, and uncovers that. No
    /// window gets a touch meanwhile. The T window's `onOpened` is called once it is fully uncovered.
    ///
    /// `animation` is held for the whole change. `prepare` is called once, under the cover; true puts the loading
    /// off by one frame. `loader` fills the T window, which is already open on its scene. When it answers false the
    /// window that `fallback` makes is shown in its place, on another scene, and gets no `onOpened`. `loader` and
    /// `prepare` may be empty, and so may `fallback` when loading cannot fail.
    template <class T>
    static void changeScene(FWindowsManager& manager, FTransitionSceneAnimation* animation,
                            std::function<bool(T&)> loader, Fallback fallback = {}, Prepare prepare = {}) {
        const auto openTarget = [loader = std::move(loader)](FScene& scene) -> FWindow* {
            T* window = engine::Node::create()->fRequireComponent<T>();
            scene.windowsManager.open(window, false);
            return !loader || loader(*window) ? window : nullptr;
        };
        _changeScene(manager, animation, _makeSceneFactory(openTarget, std::move(fallback)), std::move(prepare));
    }

    bool init() override;
    void update(float dt) override;

private:
    /// Answers the new scene, and sets `target` to the window that is to hear `onOpened`, if there is one.
    using SceneFactory = std::function<FScene*(FWindow** target)>;

    /// `openTarget` answers null when its window has failed to load.
    static SceneFactory _makeSceneFactory(std::function<FWindow*(FScene&)> openTarget, Fallback fallback);
    static void _changeScene(FWindowsManager& manager, FTransitionSceneAnimation* animation, SceneFactory factory,
                             Prepare prepare);
    static void _runInterimScene(FTransitionSceneAnimation* animation, SceneFactory factory, Prepare prepare);
    void _showNextScene();

    Prepare _prepare;
    SceneFactory _sceneFactory;
    int _frameCounter = 0;
    FObjectWrapper<FTransitionSceneAnimation> _animation;
};
