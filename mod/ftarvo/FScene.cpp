/*
 * Creates the touch layer, shares it with the windows manager and refits it to the visible size
 * every frame. update relies on init having set it.
 */
#include "mod/ftarvo/FScene.h"

#include "mod/engine/Director.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"

bool FScene::init() {
    if (!Scene::init()) return false;
    auto* layer = engine::create<FTouchProcessorLayer>();
    windowsManager._touchLayer = layer;
    layer->setRootNode(this);
    addChild(layer);
    scheduleUpdate();
    return true;
}

void FScene::update(float dt) {
    Scene::update(dt);
    windowsManager.touchLayer()->setContentSize(engine::Director::shared().visibleSize());
}
