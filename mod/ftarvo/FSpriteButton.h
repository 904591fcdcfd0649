#pragma once

#include <functional>

#include "mod/FEPlayer/FColor.h"
#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/SpriteFrame.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "mod/ftarvo/FScopedAction.h"
#include "mod/ftarvo/FWeakNode.h"

/// The look of a button: tints, swaps the frame of and scales a visual node as the FButtonPerformer of its own node,
/// which it attaches when there is none, goes down and up. Main thread only.
class FSpriteButton : public FComponent, public FButtonPerformer::IHandler {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FSpriteButton> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(FSpriteButton& look, const Json::Value& json, bool useDefaults) override;
        void propertiesUpdateChildrenGUIDs(Json::Value& json, const GUIDMap& oldToNew) override;
    };

    bool isColors = true;
    /// The alpha is the node's opacity.
    FColor_t colorPressed{0x80FFFFFF};
    FColor_t colorDefault{0xFFFFFFFF};
    /// Either may be null. To use them, the visual node must be a sprite.
    FObjectWrapper<engine::SpriteFrame> spriteFramePressed;
    FObjectWrapper<engine::SpriteFrame> spriteFrameDefault;
    bool isScaleAnimation = false;
    /// The visual node's scale at rest.
    float scale0 = 1;

    ~FSpriteButton() override;

    /// The node that changes its look, not held. Null stands for the button's own.
    void setVisualNode(engine::Node* visual) { _visualNode = visual; }
    engine::Node* visualNode() const;

    void buttonOnActivate(FButtonPerformer* button) override;
    void buttonOnDeactivate(FButtonPerformer* button, bool endedNormally, bool movedOut) override;

    void componentPreInitialize() override;
    void componentPostInitialize() override;
    void componentOnDestroy() override;
    void propertiesManagers(Managers& managers) override;

private:
    void _applyLook(FColor_t color, engine::SpriteFrame* frame);
    /// Scales to `factor` times scale0, at `rate` times scale0 a second.
    void _scaleTo(float factor, float rate, bool overshoot, std::function<void()> completion = {});

    FObjectWrapper<FButtonPerformer> _button;
    FScopedAction _scaleAction;
    FWeakNode _visualNode;
};
