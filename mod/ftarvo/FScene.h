#pragma once

#include "mod/engine/Scene.h"
#include "mod/ftarvo/FWindowsManager.h"

/// The scene of every screen: a stack of windows, and the touch layer that serves the top one.
class FScene : public engine::Scene {
public:
    /// Autoreleased.
    static FScene* create() { return engine::create<FScene>(); }

    bool init() override;
    void update(float dt) override;

    FWindowsManager windowsManager{*this};
};
