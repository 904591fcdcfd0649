#pragma once

#include "mod/ftarvo/FVertexDrawNode.h"

/// Fills its node's rectangle with the node's colour at its displayed opacity, or with a vertical gradient from that.
class FColorNode : public FVertexDrawNode {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FColorNode> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadView(FColorNode& colorNode, FEPropertiesValueObject& properties) override;
    };

    static constexpr FColor_t kDefaultGradientColor = 0xFF000000;

    /// The colour of the top edge, premultiplied; it does not fade with the node. A change to either field shows with
    /// the node's next change of size, colour or opacity.
    FColor_t gradientColor2 = kDefaultGradientColor;
    bool useGradient = false;

    void componentPreInitialize() override;
    void componentSetContentSize() override { _updateColor(); }
    void componentUpdateColor() override { _updateColor(); }
    void propertiesManagers(Managers& managers) override;

private:
    void _updateColor();
};
