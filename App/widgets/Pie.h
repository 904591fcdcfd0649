#pragma once

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/SpriteFrame.h"

/// Draws a slice of a picture over its node's rectangle, in the node's colour: from twelve o'clock, clockwise.
class Pie : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<Pie> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(Pie& pie, const Json::Value& json, bool useDefaults) override;
    };

    FObjectWrapper<engine::SpriteFrame> texture;

    /// Degrees: 0 is empty and 360 the whole picture. Takes the node's size and colour as they are now, and does
    /// nothing without a texture.
    void setPieAngle(float angle);

    void componentPreInitialize() override;
    void propertiesManagers(Managers& managers) override;
};
