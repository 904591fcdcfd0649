/*
 * Names an icon's content texture for the engine's cache, and releases both textures when the task
 * is cleared.
 */
#include "App/services/IconTextureTask.h"

IconTextureTask::IconTextureTask(std::string name, IconUrl iconUrl) : Task(std::move(name)), url(std::move(iconUrl)) {}

std::string IconTextureTask::textureKey() const {
    return "/IconTextureManager.content." + name();
}

void IconTextureTask::onClear() {
    contentTexture.clear();
    progressTexture.clear();
}
