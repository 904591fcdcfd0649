/*
 * Gathers the constraints of a tree of nodes on one shared stack, where each waits with the
 * constraints that its expression depends on. layout() adds a node's contributions to its parent's
 * bounds, then its six sides, asking the stack to resolve after each side that it adds, and then
 * goes down to the children. A side that is not active can be derived from the other two of its
 * axis. Results stay in the constraints, and one that is already calculated is not added again
 * until clearLoop() resets it.
 */
#include "mod/ftarvo/layout/FLayout5.h"

#include <array>

#include "mod/core/FUtils.h"
#include "mod/engine/Node.h"
#include "mod/ftarvo/layout/FLayout5ConstraintStack.h"
#include "mod/ftarvo/layout/FLayout5Reports.h"
#include "mod/ftarvo/layout/LayoutExpressionNodeHandler.h"

namespace {

constexpr int kWrongClass = 145;

using SideMember = FLayout5::Constraint FLayout5::*;
// Pointers to members let the tables below drive the same code for all six sides.
constexpr SideMember kLeft = &FLayout5::constraintLeft;
constexpr SideMember kWidth = &FLayout5::constraintWidth;
constexpr SideMember kRight = &FLayout5::constraintRight;
constexpr SideMember kTop = &FLayout5::constraintTop;
constexpr SideMember kHeight = &FLayout5::constraintHeight;
constexpr SideMember kBottom = &FLayout5::constraintBottom;

struct Side {
    std::string name;
    SideMember member;
    /// The other two of its axis, and how it follows from them.
    std::array<SideMember, 2> others;
    // `right` and `bottom` are distances from the parent's far end: in a parent 100 wide, width 30
    // and right 10 give left = 100 - 30 - 10 = 60.
    std::string derivation;
};

/// In the order in which they go on the stack.
const Side kSides[] = {
    {"left", kLeft, {kWidth, kRight}, "parent.width - width - right"},
    {"width", kWidth, {kLeft, kRight}, "parent.width - left - right"},
    {"right", kRight, {kLeft, kWidth}, "parent.width - left - width"},
    {"top", kTop, {kHeight, kBottom}, "parent.height - bottom - height"},
    {"height", kHeight, {kTop, kBottom}, "parent.height - bottom - top"},
    {"bottom", kBottom, {kTop, kHeight}, "parent.height - height - top"},
};

// Carries a bound's own report code and text, so that one callback can serve all four bounds.
struct CalculatedCheck {
    int code;
    const char* condition;

    void operator()(const FLayout5::Constraint& constraint) const {
        if (!constraint.isCalced) reportLayout5(code, condition);
    }
};

}  // namespace

/// Where in a pass one node's constraints are added.
struct FLayout5::Scope {
    // Refers to objects that layout() holds, so nothing that runs later may keep a Scope.
    ConstraintStack& stack;
    LayoutExpressionNodeProcessor& processor;
    LayoutExpressionNodeProcessor& parentProcessor;
    engine::Node* rootNode;
};

/// A bound of the parent, which a child writes when it gives both `side` and `length`.
struct FLayout5::Bound {
    float LayoutExpressionNodeProcessor::*target;
    SideMember side;
    SideMember length;
    SideMember opposite;
    CalculatedCheck checkSide;
    CalculatedCheck checkLength;
};

// `activate` can switch a constraint on but not off; false leaves isActive as it is.
void FLayout5::Constraint::setExpression(const std::string& text, bool activate) {
    expression = LayoutExpressionObject::objectFor(text);
    if (activate) isActive = true;
}

void FLayout5::Constraint::setValue(double number) {
    // "%g" keeps six significant digits, so 1234.567 becomes "1234.57". For 1234567 it gives
    // "1.23457e+06", and the second format then yields "1234567.000000". The side is not activated
    // by this.
    const std::string text = string_format("%g", number);
    // The language has no exponents.
    setExpression(text.find('e') == std::string::npos ? text : string_format("%f", number), false);
}

std::string FLayout5::Constraint::getStrExpression() const {
    return expression ? expression->text() : std::string();
}

void FLayout5::Constraint::clearLoop() {
    // The expression that was set and isActive survive; only what a pass has worked out is
    // dropped.
    loopExpression.clear();
    isCalced = false;
    value = 0;
}

bool FLayout5::takesPart() const {
    // A node that takes no part also keeps its subtree out, because layout() returns before it
    // reaches the children. `node` must be set.
    return isActiveHidden || node->isVisible();
}

void FLayout5::clearLoop() {
    for (const Side& side : kSides) (this->*side.member).clearLoop();
}

void FLayout5::layout(LayoutLoopProcessor& context, ConstraintStack& stack,
                      LayoutExpressionNodeProcessor& parentProcessor, engine::Node* rootNode) {
    using Processor = LayoutExpressionNodeProcessor;
    // clang-format off
    static constexpr Bound kBounds[] = {
        {&Processor::boundTop, kTop, kHeight, kBottom,
         {1045, "constraintTop.isCalced"}, {1046, "constraintHeight.isCalced"}},
        {&Processor::boundBottom, kBottom, kHeight, kTop,
         {1066, "constraintBottom.isCalced"}, {1067, "constraintHeight.isCalced"}},
        {&Processor::boundLeft, kLeft, kWidth, kRight,
         {1087, "constraintLeft.isCalced"}, {1088, "constraintWidth.isCalced"}},
        {&Processor::boundRight, kRight, kWidth, kLeft,
         {1108, "constraintRight.isCalced"}, {1109, "constraintWidth.isCalced"}},
    };
    // clang-format on

    if (!takesPart()) return;
    // Stands for this node in its own expressions, and is handed to the children as their parent's
    // processor.
    const FObjectWrapper<Processor> processor(new Processor(context, node));
    const Scope scope{stack, *processor, parentProcessor, rootNode};

    for (const Bound& bound : kBounds) _addBoundGroup(bound, scope);
    for (const Side& side : kSides) {
        Constraint& constraint = this->*side.member;
        // Needs both others to be active. The derived text goes to loopExpression, so the
        // configured expression is untouched and clearLoop() can remove it. With all three active
        // nothing is derived.
        if (!constraint.isActive && (this->*side.others[0]).isActive && (this->*side.others[1]).isActive) {
            constraint.loopExpression = LayoutExpressionObject::objectFor(side.derivation);
        }
        _loopAddConstraint(constraint, scope);
    }
    layoutChildren(*node, stack, *processor, rootNode);
}

void FLayout5::layoutChildren(const engine::Node& parent, ConstraintStack& stack,
                              LayoutExpressionNodeProcessor& processor, engine::Node* rootNode) {
    // By index: measuring a label resizes it, and whatever listens to that may add children.
    for (size_t index = 0; index < parent.children().size(); ++index) {
        auto* layout = parent.children()[index]->fGetComponent<FLayout5>();
        // A child without an FLayout5 ends the descent on its branch.
        if (layout) layout->layout(processor.loopProcessor, stack, processor, rootNode);
    }
}

// Adds up the length that this node asks of its parent: top 10, height 50 and bottom 5 set
// boundTop to 65, or to 60 when bottom is not active. When all three are active, boundBottom gets
// the same sum from its own group.
void FLayout5::_addBoundGroup(const Bound& bound, const Scope& scope) {
    const Constraint& side = this->*bound.side;
    const Constraint& length = this->*bound.length;
    const Constraint& opposite = this->*bound.opposite;
    if (!side.isActive || !length.isActive) return;

    Dependencies group;
    group.add(&side);
    group.add(&length);
    // An inactive opposite side is itself derived from the parent's length, so the group does not
    // wait for it and counts it as 0.
    if (opposite.isActive) group.add(&opposite);

    // The callback can outlive this call. It refers to constraints of this component and to a
    // static Bound, and it takes the parent's processor out of `scope`, which is a local of
    // layout(). It is attached after the push, in time for the resolve() that follows in
    // _loopAddConstraint().
    _insertStackItem(nullptr, std::move(group), scope).onResolved = [&, &parent = scope.parentProcessor] {
        bound.checkSide(side);
        bound.checkLength(length);
        parent.*bound.target = static_cast<float>(side.value + length.value + (opposite.isActive ? opposite.value : 0));
    };
}

void FLayout5::_loopAddConstraint(Constraint& constraint, const Scope& scope) {
    if (constraint.isCalced) return;

    LayoutExpressionNodeHandler handler(scope.processor, scope.parentProcessor, scope.rootNode);
    // Without an expression the constraint still goes on the stack, with no dependencies.
    if (const LayoutExpressionObject* expression = constraint.currentExpression()) {
        expression->lookDependencies(&handler);
    }
    _insertStackItem(&constraint, std::move(handler.dependencies), scope);
    scope.stack.resolve(scope.rootNode);
}

// A null `constraint` marks a bound group, which has no side of its own to calculate. The returned
// reference is good only while the stack holds the item, since the local wrapper ends here.
FLayout5::ConstraintStackItem& FLayout5::_insertStackItem(Constraint* constraint, Dependencies dependencies,
                                                          const Scope& scope) {
    FObjectWrapper<ConstraintStackItem> item;
    item.create();
    item->constraint = constraint;
    item->layoutExpressionNodeProcessor = &scope.processor;
    item->parentNodeProcessor = &scope.parentProcessor;
    item->loopDependencies = std::move(dependencies);
    scope.stack.push(item);
    return *item;
}

FLayout5::FEPropertiesManagerObject FLayout5::FEPropertiesManagerObject::shared("1111-0000-FLayout5", kLayout5Source,
                                                                                kWrongClass);

void FLayout5::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FLayout5::FEPropertiesManagerObject::loadView(FLayout5& layout, FEPropertiesValueObject& properties) {
    layout.isActiveHidden = properties.getBool("isActiveHidden", true);
    for (const Side& side : kSides) {
        Constraint& constraint = layout.*side.member;
        constraint.isActive = properties.getBool(side.name + ".active", false);
        // The expression is set for inactive sides too, so it is in place if the side is activated
        // later. Passing false keeps the flag that was just read.
        constraint.setExpression(properties.getString(side.name + ".expression"), false);
    }
}
