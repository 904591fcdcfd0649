#pragma once

#include <string>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/core/FHeap.h"
#include "mod/core/FObjectWrapper.h"
#include "mod/engine/FComponent.h"
#include "mod/ftarvo/layout/LayoutExpressionObject.h"

class LayoutExpressionNodeProcessor;
class LayoutLoopProcessor;

/// The constraint layout: places its node by expressions over the node itself, its parent, its named siblings and
/// children and the safe area. When two of an axis's three constraints are given, the third follows from them.
///
/// It does nothing by itself: an FLayoutRoot starts the pass, which walks down through the nodes that have an
/// FLayout5. docs/layout.md has the property keys and the names that an expression can use.
class FLayout5 : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FLayout5> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadView(FLayout5& layout, FEPropertiesValueObject& properties) override;
    };

    class ConstraintStackItem;
    class ConstraintStack;

    /// One distance, in points. A member of its component, never allocated by itself.
    class Constraint : public FObjectRef {
    public:
        /// An empty text, or one that does not compile, counts as 0. `activate` false leaves `isActive` as it is.
        void setExpression(const std::string& text, bool activate);
        /// Sets the expression to a number, without activating the constraint.
        void setValue(double number);
        std::string getStrExpression() const;

        /// What the running pass evaluates; null counts as 0.
        const LayoutExpressionObject* currentExpression() const { return isActive ? expression : loopExpression; }
        /// Forgets what belongs to a pass.
        void clearLoop();

        FObjectWrapper<LayoutExpressionObject> expression;
        /// Whether the constraint is given, so that `expression` is used.
        bool isActive = false;

        /// These three mean something only while a pass runs. `loopExpression` derives a constraint that is not given.
        FObjectWrapper<LayoutExpressionObject> loopExpression;
        bool isCalced = false;
        double value = 0;
    };

    using Dependencies = FHeap<const Constraint*>;

    /// Puts the constraints of the node and its subtree on the stack, and resolves those that can be.
    void layout(LayoutLoopProcessor& context, ConstraintStack& stack, LayoutExpressionNodeProcessor& parentProcessor,
                engine::Node* rootNode);

    /// Calls layout() on each child of `parent` that has an FLayout5. `processor` is the parent's.
    static void layoutChildren(const engine::Node& parent, ConstraintStack& stack,
                               LayoutExpressionNodeProcessor& processor, engine::Node* rootNode);

    /// Whether a pass places the node and its subtree.
    bool takesPart() const;
    /// Calls clearLoop() on the six constraints.
    void clearLoop();

    void propertiesManagers(Managers& managers) override;

    /// False leaves the node and its subtree as they are while the node is invisible.
    bool isActiveHidden = true;

    /// Each side is the distance from the same side of the parent, measured inwards.
    Constraint constraintLeft;
    Constraint constraintWidth;
    Constraint constraintRight;
    Constraint constraintTop;
    Constraint constraintHeight;
    Constraint constraintBottom;

private:
    struct Scope;
    struct Bound;

    void _addBoundGroup(const Bound& bound, const Scope& scope);
    static void _loopAddConstraint(Constraint& constraint, const Scope& scope);
    static ConstraintStackItem& _insertStackItem(Constraint* constraint, Dependencies dependencies, const Scope& scope);
};
