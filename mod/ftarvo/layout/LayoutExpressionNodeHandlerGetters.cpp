// LayoutExpressionNodeHandler::gGetters: the values of a node that a constraint can name.

#include "mod/engine/Node.h"
#include "mod/ftarvo/font/FLabel.h"
#include "mod/ftarvo/layout/FLayout5Reports.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "mod/ftarvo/layout/LayoutExpressionNodeHandler.h"
#include "mod/ftarvo/layout/LayoutExpressionNodeProcessor.h"

namespace LayoutExpressionNodeHandlerGetters {
namespace {

using engine::Node;
using Constraint = FLayout5::Constraint;
using Dependencies = FLayout5::Dependencies;
using Getter = LayoutExpressionNodeHandler::Getter;
using Processor = LayoutExpressionNodeProcessor;

// The codes for the ways in which reading one constraint can fail. They are passed as a template
// argument, so each side reports its own numbers.
struct ConstraintReports {
    int dependencyMissing;
    // Doubles as a switch: 0 means that the root gets no special treatment for this side. A side
    // that sets it must also give ConstraintGetter a `rootSide`, since that pointer is then
    // followed.
    int notCalculatedOnRoot = 0;
    int notCalculated;
    int valueMissing;
};

/// One of the six constraints. The root has only a width and a height, which its FLayoutRoot holds (`rootSide`).
template <Constraint FLayout5::*side, ConstraintReports reports, Constraint FLayoutRoot::*rootSide = nullptr>
class ConstraintGetter final : public Getter {
public:
    // Records the constraint itself, not its value, so it may run before anything is calculated. A
    // node without the needed component is reported and adds nothing.
    void getDependencies(Node* node, Dependencies& out, Node* rootNode) const override {
        const Constraint* constraint = _constraintOf(node, rootNode);
        if (!constraint) return reportLayout5(reports.dependencyMissing);
        out.add(constraint);
    }

    // Gives the value only once the constraint is calculated; otherwise it reports and returns 0.
    // For `width`, an uncalculated root reports 386, another uncalculated node 396, and a node
    // without the component 402.
    float getValue(Node* node, const Processor&, Node* rootNode) const override {
        const Constraint* constraint = _constraintOf(node, rootNode);
        if (constraint && constraint->isCalced) return static_cast<float>(constraint->value);

        // Chosen before it is known whether a constraint exists; the next line uses it only when
        // there is one, and otherwise reports the missing value.
        const int notCalculated = _isHeldByRoot(node, rootNode) ? reports.notCalculatedOnRoot : reports.notCalculated;
        reportLayout5(constraint ? notCalculated : reports.valueMissing);
        return 0;
    }

private:
    // True only for the root node, and only for sides whose reports include a code for the root,
    // which here are width and height.
    static bool _isHeldByRoot(const Node* node, const Node* rootNode) {
        return reports.notCalculatedOnRoot != 0 && node == rootNode;
    }

    // Both public methods go through this lookup, so the constraint that is waited for is the one
    // that is later read. For the root's width or height only FLayoutRoot is asked, even if the
    // node also has an FLayout5.
    static const Constraint* _constraintOf(Node* node, Node* rootNode) {
        if (_isHeldByRoot(node, rootNode)) {
            const auto* root = node->fGetComponent<FLayoutRoot>();
            return root ? &(root->*rootSide) : nullptr;
        }
        const auto* layout = node->fGetComponent<FLayout5>();
        return layout ? &(layout->*side) : nullptr;
    }
};

struct NoParentReports {
    int dependency;
    int value;
};

/// A side measured from the parent's opposite edge.
template <class Side, class ParentLength, NoParentReports reports>
class ReverseGetter final : public Getter {
public:
    // Needs two constraints, because getValue() subtracts one from the other. The node's own side
    // is recorded first, so it stays in `out` even when the missing parent is reported.
    void getDependencies(Node* node, Dependencies& out, Node* rootNode) const override {
        Side().getDependencies(node, out, rootNode);
        if (!node->parent()) return reportLayout5(reports.dependency);
        // The parent goes through the ordinary length getter, so a parent that is the root has its
        // length taken from FLayoutRoot.
        ParentLength().getDependencies(node->parent(), out, rootNode);
    }

    // With a parent 200 wide and a `left` of 30, `leftReverse` is 200 - 30 = 170. Without a parent
    // the length counts as 0, so the same node reports and gives -30. Failures inside the two
    // inner getters are reported there and enter the subtraction as 0.
    float getValue(Node* node, const Processor& processor, Node* rootNode) const override {
        const float side = Side().getValue(node, processor, rootNode);
        if (node->parent()) return ParentLength().getValue(node->parent(), processor, rootNode) - side;
        reportLayout5(reports.value);
        return -side;
    }
};

/// A value that is read as it stands, so an expression never waits for it.
class CurrentValueGetter : public Getter {
public:
    // Final, so that no derived getter can add a dependency. A value that has to be calculated
    // first belongs in a getter that records its constraint instead.
    void getDependencies(Node*, Dependencies&, Node*) const final {}
};

template <float vec2_t<float>::*axis, int noLabelReport>
class TextGetter final : public CurrentValueGetter {
public:
    float getValue(Node* node, const Processor&, Node*) const override {
        auto* label = node->fGetComponent<FLabel>();
        if (!label) {
            reportLayout5(noLabelReport);
            return 0;
        }
        // Must come before the size is read, so that whatever this call changes in the label is
        // already counted.
        label->_updateText();
        return label->getTextSize().*axis;
    }
};

// Reads the size that the node has at this moment. Unlike `width` and `height`, it looks at no
// constraint, so it needs no layout component and has nothing to report.
template <float engine::Size::*axis>
class ContentGetter final : public CurrentValueGetter {
public:
    float getValue(Node* node, const Processor&, Node*) const override { return node->contentSize().*axis; }
};

// Both node arguments are ignored: the number comes from the processor that is passed in. It is 0
// until something sets that bound, and it can change during the pass, so the moment of reading
// matters.
template <float Processor::*bound>
class BoundGetter final : public CurrentValueGetter {
public:
    float getValue(Node*, const Processor& processor, Node*) const override { return processor.*bound; }
};

// The four edges leave out `notCalculatedOnRoot`, which therefore stays 0, and so they are read
// from FLayout5 on the root too. Designated initializers must keep the order in which the struct
// declares its members.
constexpr ConstraintReports kLeft{.dependencyMissing = 339, .notCalculated = 348, .valueMissing = 351};
constexpr ConstraintReports kRight{.dependencyMissing = 418, .notCalculated = 427, .valueMissing = 430};
constexpr ConstraintReports kTop{.dependencyMissing = 502, .notCalculated = 511, .valueMissing = 514};
constexpr ConstraintReports kBottom{.dependencyMissing = 581, .notCalculated = 590, .valueMissing = 593};
// The code for the root is set here and for the height, which is why GetterWidth and GetterHeight
// alone are given a member of FLayoutRoot.
constexpr ConstraintReports kWidth{
    .dependencyMissing = 376, .notCalculatedOnRoot = 386, .notCalculated = 396, .valueMissing = 402};
constexpr ConstraintReports kHeight{
    .dependencyMissing = 539, .notCalculatedOnRoot = 549, .notCalculated = 559, .valueMissing = 565};
// These codes cover only the missing parent. A `leftReverse` on a node without FLayout5 reports
// 351 through GetterLeft, as a plain `left` would.
constexpr NoParentReports kLeftReverse{.dependency = 446, .value = 457};
constexpr NoParentReports kRightReverse{.dependency = 474, .value = 485};
constexpr NoParentReports kTopReverse{.dependency = 609, .value = 620};
constexpr NoParentReports kBottomReverse{.dependency = 637, .value = 648};
constexpr int kTextWidthWithoutLabel = 671;
constexpr int kTextHeightWithoutLabel = 691;

using GetterLeft = ConstraintGetter<&FLayout5::constraintLeft, kLeft>;
using GetterRight = ConstraintGetter<&FLayout5::constraintRight, kRight>;
using GetterTop = ConstraintGetter<&FLayout5::constraintTop, kTop>;
using GetterBottom = ConstraintGetter<&FLayout5::constraintBottom, kBottom>;
using GetterWidth = ConstraintGetter<&FLayout5::constraintWidth, kWidth, &FLayoutRoot::constraintWidth>;
using GetterHeight = ConstraintGetter<&FLayout5::constraintHeight, kHeight, &FLayoutRoot::constraintHeight>;
using GetterLeftReverse = ReverseGetter<GetterLeft, GetterWidth, kLeftReverse>;
using GetterRightReverse = ReverseGetter<GetterRight, GetterWidth, kRightReverse>;
using GetterTopReverse = ReverseGetter<GetterTop, GetterHeight, kTopReverse>;
using GetterBottomReverse = ReverseGetter<GetterBottom, GetterHeight, kBottomReverse>;
using GetterTextWidth = TextGetter<&vec2_t<float>::x, kTextWidthWithoutLabel>;
using GetterTextHeight = TextGetter<&vec2_t<float>::y, kTextHeightWithoutLabel>;
using GetterContentWidth = ContentGetter<&engine::Size::width>;
using GetterContentHeight = ContentGetter<&engine::Size::height>;
using GetterBoundLeft = BoundGetter<&Processor::boundLeft>;
using GetterBoundRight = BoundGetter<&Processor::boundRight>;
using GetterBoundTop = BoundGetter<&Processor::boundTop>;
using GetterBoundBottom = BoundGetter<&Processor::boundBottom>;

// One constant object for each getter type, created by naming it in the map below. The getters
// hold no data, so a single object can serve every node, and it lives as long as the process,
// which keeps the map's pointers valid.
template <class T>
const T instance;

}  // namespace
}  // namespace LayoutExpressionNodeHandlerGetters

using namespace LayoutExpressionNodeHandlerGetters;

// A new name needs a getter type and an entry here. The reverse names pair `left` and `right` with
// the parent's width, and `top` and `bottom` with its height.
const std::unordered_map<std::string_view, const Getter*> LayoutExpressionNodeHandler::gGetters = {
    {"left", &instance<GetterLeft>},
    {"width", &instance<GetterWidth>},
    {"right", &instance<GetterRight>},
    {"leftReverse", &instance<GetterLeftReverse>},
    {"rightReverse", &instance<GetterRightReverse>},
    {"top", &instance<GetterTop>},
    {"height", &instance<GetterHeight>},
    {"bottom", &instance<GetterBottom>},
    {"topReverse", &instance<GetterTopReverse>},
    {"bottomReverse", &instance<GetterBottomReverse>},
    {"textWidth", &instance<GetterTextWidth>},
    {"textHeight", &instance<GetterTextHeight>},
    {"contentWidth", &instance<GetterContentWidth>},
    {"contentHeight", &instance<GetterContentHeight>},
    {"boundLeft", &instance<GetterBoundLeft>},
    {"boundRight", &instance<GetterBoundRight>},
    {"boundTop", &instance<GetterBoundTop>},
    {"boundBottom", &instance<GetterBoundBottom>},
};
