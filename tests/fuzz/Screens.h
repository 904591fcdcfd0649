#pragma once

#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "tests/support/Harness.h"

/// Starts the app and leaves it waiting for consent, on a small screen because frames are what a run's time goes on.
inline Harness* startApp(const std::string& server = "") {
    auto* app = new Harness({.size = {240, 320}, .consented = false, .server = server});
    do app->step();
    while (!dynamic_cast<FScene*>(&app->scene()));
    return app;
}

/// Changes to a new screen in one frame, without the cover. Null when `load` refuses it.
template <class Screen, class Load>
Screen* showScreen(Harness& app, Load load) {
    auto* scene = engine::create<FScene>();
    auto* screen = engine::Node::create()->fRequireComponent<Screen>();
    scene->windowsManager.open(screen, false);
    const bool isLoaded = load(*screen);
    engine::Director::shared().replaceScene(isLoaded ? scene : engine::create<FScene>());
    app.step();
    return isLoaded ? screen : nullptr;
}
