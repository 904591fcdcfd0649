#pragma once

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/Sprite.h"

/// A sprite for masking shaders: "a_texCoord1" runs from (0, 0) at the top left of its content to (1, 1) at the
/// bottom right, whatever its own frame is and however that is sliced.
class MaskedSprite : public engine::Sprite {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<MaskedSprite> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
    };

    MaskedSprite() { skipBatching = true; }
    static MaskedSprite* create() { return engine::create<MaskedSprite>(); }

    void propertiesManagers(Managers& managers) override;

protected:
    void setVertexLayout() override;
    void setVertexCoords(const engine::Rect& rect, engine::Quad& quad) override;
};
