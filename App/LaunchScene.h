#pragma once

#include "mod/engine/Scene.h"

class FScene;

/// The first scene. On its first frame it initialises the application and hands over to the consent screen. What it
/// sets up includes the way back to that screen when the renderer is recreated.
class LaunchScene : public engine::Scene {
public:
    bool init() override;
    void update(float dt) override;

private:
    static void _initializeApplication();
    static FScene* _createFirstScene();

    bool _initialized = false;
};
