#pragma once

#include <functional>

#include "mod/ftarvo/layout/FLayout5.h"

/// Runs layout under its node: first the anchor layout (FLayout4), then the constraint layout (FLayout5). A pass runs
/// on the first frame, whenever the node's size changes, and when it is forced; nothing else is noticed, so force one
/// after changing a text, a visibility or the tree. Code that hears of a new size may do so in the middle of a pass.
///
/// Constraints that cannot be resolved report assertions and count as 0. A root whose node is itself placed by an
/// FLayout5 leaves that resize to the outer pass and runs none of its own, so its `afterLayout` is not called.
class FLayoutRoot : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FLayoutRoot> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
    };

    /// Runs a pass when `force` is set or one is due, and answers whether it did.
    bool updateLayout(bool force);

    void componentPostInitialize() override;
    void componentUpdate(float dt) override;
    void componentSetContentSize() override;
    void propertiesManagers(Managers& managers) override;

    /// The node's size as its children's expressions read it.
    FLayout5::Constraint constraintWidth;
    FLayout5::Constraint constraintHeight;

    /// Called at the end of every pass. It may replace itself or destroy the node.
    std::function<void(LayoutLoopProcessor&)> afterLayout;

private:
    void _runAnchorStage();
    void _solveConstraints(LayoutLoopProcessor& context);
    void _applyConstraints();
    void _markLaidOut(engine::Size size);

    engine::Size _laidOutSize;
    bool _isDirty = true;
    int64_t _passCount = 0;
};
