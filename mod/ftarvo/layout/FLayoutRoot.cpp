#include "mod/ftarvo/layout/FLayoutRoot.h"

#include <vector>

#include "mod/core/FAssert.h"
#include "mod/engine/Node.h"
#include "mod/ftarvo/layout/FLayout4.h"
#include "mod/ftarvo/layout/FLayout5ConstraintStack.h"
#include "mod/ftarvo/layout/LayoutLoopProcessor.h"

namespace {

constexpr char kSource[] = "mod/ftarvo/FLayoutRoot";
constexpr int kWrongClass = 16;
constexpr int kNotAllResolved = 114;

struct UncalculatedReport {
    FLayout5::Constraint FLayout5::*side;
    int code;
    const char* condition;
};

constexpr UncalculatedReport kUncalculatedReports[] = {
    {&FLayout5::constraintLeft, 128, "layout->constraintLeft.isCalced"},
    {&FLayout5::constraintWidth, 129, "layout->constraintWidth.isCalced"},
    {&FLayout5::constraintRight, 130, "layout->constraintRight.isCalced"},
    {&FLayout5::constraintTop, 131, "layout->constraintTop.isCalced"},
    {&FLayout5::constraintHeight, 132, "layout->constraintHeight.isCalced"},
    {&FLayout5::constraintBottom, 133, "layout->constraintBottom.isCalced"},
};

/// Walks the FLayout5s under `root` in pre-order. A node without one, or a visit that answers false, ends its branch.
void forEachLayoutUnder(engine::Node* root, const std::function<bool(FLayout5&)>& visit) {
    root->enumerateChildren([&](engine::Node* node) {
        if (node == root) return true;
        auto* layout = node->fGetComponent<FLayout5>();
        return layout && visit(*layout);
    });
}

/// Where a pass has found that a node belongs.
struct Placement {
    FObjectWrapper<engine::Node> node;
    double left;
    double bottom;
    double width;
    double height;
};

/// Takes the solution out of the layout's constraints, which are then clear again.
Placement takePlacement(FLayout5& layout) {
    for (const UncalculatedReport& report : kUncalculatedReports) {
        if (!(layout.*report.side).isCalced) FAssert::handleAssert(report.condition, kSource, report.code);
    }
    const Placement placement{layout.node, layout.constraintLeft.value, layout.constraintBottom.value,
                              layout.constraintWidth.value, layout.constraintHeight.value};
    layout.clearLoop();
    return placement;
}

}  // namespace

bool FLayoutRoot::updateLayout(bool force) {
    if (!node) return false;
    if (!force && !_isDirty && node->contentSize() == _laidOutSize) return false;

    const FObjectWrapper<FComponent> self(this);
    ++_passCount;
    _markLaidOut(node->contentSize());
    _runAnchorStage();
    LayoutLoopProcessor context;
    _solveConstraints(context);
    _applyConstraints();
    if (const auto callback = afterLayout) callback(context);
    return true;
}

void FLayoutRoot::componentPostInitialize() {
    // A prefab's "ContentSize" has already run a pass, but that was before the children's rules were loaded.
    _isDirty = true;
    node->scheduleUpdate();
}

void FLayoutRoot::componentUpdate(float) {
    updateLayout(false);
}

void FLayoutRoot::componentSetContentSize() {
    updateLayout(false);
}

void FLayoutRoot::_runAnchorStage() {
    FLayout4::layoutWeakEdge.reset();
    if (auto* layout = node->fGetComponent<FLayout4>()) return layout->layout(true);

    FLayout4 standIn;
    standIn.node = node;
    standIn.layout(true);
}

void FLayoutRoot::_solveConstraints(LayoutLoopProcessor& context) {
    constraintWidth.value = _laidOutSize.width;
    constraintHeight.value = _laidOutSize.height;
    constraintWidth.isCalced = constraintHeight.isCalced = true;
    forEachLayoutUnder(node, [](FLayout5& layout) {
        layout.clearLoop();
        return true;
    });

    FObjectWrapper<LayoutExpressionNodeProcessor> processor;
    FLayout5::ConstraintStack stack;
    FLayout5::layoutChildren(*node, stack, *processor.create(context, nullptr), node);
    if (!stack.isAllResolved()) FAssert::handleAssert("isAllResolved", kSource, kNotAllResolved);
}

void FLayoutRoot::_applyConstraints() {
    // All is read before anything is set: a new size runs code that may change the tree or start another pass.
    std::vector<Placement> placements;
    forEachLayoutUnder(node, [&](FLayout5& layout) {
        if (!layout.takesPart()) return false;
        placements.push_back(takePlacement(layout));
        return true;
    });

    const int64_t pass = _passCount;
    for (const auto& [target, left, bottom, width, height] : placements) {
        const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
        const engine::Vec2 anchor = target->anchorPoint();
        target->setPosition({left + width * anchor.x, bottom + height * anchor.y});
        // This pass has solved an inner root's subtree too.
        if (auto* innerRoot = target->fGetComponent<FLayoutRoot>()) innerRoot->_markLaidOut(size);
        target->setContentSize(size);
        // A newer pass has placed the rest.
        if (pass != _passCount) return;
    }
}

void FLayoutRoot::_markLaidOut(engine::Size size) {
    _laidOutSize = size;
    _isDirty = false;
}

FLayoutRoot::FEPropertiesManagerObject FLayoutRoot::FEPropertiesManagerObject::shared("1111-0000-FLayoutRoot", kSource,
                                                                                      kWrongClass);

void FLayoutRoot::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
