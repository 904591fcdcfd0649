#pragma once

#include "mod/engine/Action.h"
#include "mod/engine/Node.h"

/// Takes its target out of the tree. The target lives on until the end of the frame.
class FRemoveFromParent : public engine::InstantAction {
public:
    /// Autoreleased, as are the copies that clone() and reverse() make.
    static FRemoveFromParent* create() { return engine::create<FRemoveFromParent>(); }

    FRemoveFromParent* clone() const { return create(); }
    FRemoveFromParent* reverse() const { return clone(); }

    void update(float) override {
        engine::Node* node = target();
        if (!node) return;
        node->autorelease();
        node->removeFromParent();
    }
};
