#pragma once

#include <string>

#include "App/services/IconUrl.h"
#include "App/services/TaskManager.h"
#include "mod/engine/Texture.h"

/// One icon on its way to the screen. Name it by IconUrl::assid().
class IconTextureTask : public TaskManager::Task {
public:
    const IconUrl url;
    /// The picture; there whenever the task is Done.
    FObjectWrapper<engine::Texture> contentTexture;
    /// How much of it is painted, in the alpha channel; only for an installed picture that was begun.
    FObjectWrapper<engine::Texture> progressTexture;

    IconTextureTask(std::string name, IconUrl iconUrl);

    /// What the content texture goes by in the engine's texture cache.
    std::string textureKey() const;

protected:
    void onClear() override;
};
