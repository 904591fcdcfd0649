#pragma once

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/FComponent.h"
#include "mod/engine/SpriteFrame.h"

class FVertexDrawNode;

/// Fills its node's rectangle with tiles of a sprite frame, each the mirror image of its neighbours, so that any
/// picture joins without a seam. It draws through the node's FVertexDrawNode and owns the node's program state.
class FTiledSprite : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FTiledSprite> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(FTiledSprite& tiled, const Json::Value& json, bool useDefaults) override;
    };

    static constexpr FColor_t tileColor = 0xFFFFFFFF;

    /// Holds the frame, which may be null and must not be stored rotated.
    void setSpriteFrame(engine::SpriteFrame* frame);
    engine::SpriteFrame* getSpriteFrame() const { return _frame; }

    void componentPreInitialize() override;
    void componentSetContentSize() override { _updateVerts(); }
    void propertiesManagers(Managers& managers) override;

private:
    void _updateVerts();
    void _addTiles(FVertexDrawNode& drawer) const;

    FObjectWrapper<engine::SpriteFrame> _frame;
};
