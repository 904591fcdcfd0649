/*
 * A node whose clipping region follows its content size, so callers set only the size. Its
 * properties manager adds no loading of its own to the template it inherits.
 */
#pragma once

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/ClippingRectangleNode.h"

/// Clips its subtree to its own rectangle.
class FClippingRectangleNode : public engine::ClippingRectangleNode {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FClippingRectangleNode> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
    };

    static FClippingRectangleNode* create() { return engine::create<FClippingRectangleNode>(); }

    void setContentSize(engine::Size size) override;
    void propertiesManagers(Managers& managers) override;
};
