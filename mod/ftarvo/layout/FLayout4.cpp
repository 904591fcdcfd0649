/*
 * Hands out a parent's length to its children, one Span for each axis. layout() opens the two
 * spans, and _placeIn() takes a slot from both for one child after another, writes the child's
 * position and size, and then lays out the child's own subtree within them. A child sized by its
 * children is first laid out in measuring mode, so that its length is known before it asks for a
 * slot. The spans read their edge insets from the shared static layoutWeakEdge.
 */
#include "mod/ftarvo/layout/FLayout4.h"

#include <algorithm>
#include <vector>

#include "mod/core/FAssert.h"
#include "mod/engine/Node.h"
#include "mod/ftarvo/font/FLabel.h"

namespace {

constexpr char kSource[] = "mod/ftarvo/FLayout4";
constexpr int kWrongClass = 68;
constexpr int kNoEdge = 157;

/// Where a node begins on one axis, and how long it is.
struct Extent {
    float corner;
    float size;
};

/// Held, because a size that the pass sets may run code that changes the tree.
struct Child {
    FObjectWrapper<engine::Node> node;
    FObjectWrapper<FLayout4> layout;
};

// Works on a snapshot, so children added or removed during the pass do not disturb the loop in
// layout(). A child without an FLayout4 is left out, and the pass does not go on to its subtree.
std::vector<Child> childrenInLayoutOrder(const engine::Node& parent) {
    std::vector<Child> children;
    for (engine::Node* child : parent.children()) {
        if (auto* layout = child->fGetComponent<FLayout4>()) children.push_back({child, layout});
    }
    std::ranges::stable_sort(children, {}, [](const Child& child) { return child.layout->order; });
    return children;
}

/// `axis` is what the rule's keys begin with.
FLayout4::Anchor_t readRule(FEPropertiesValueObject& properties, const std::string& axis) {
    // Joins the axis and the key, as in "AnchorX.size".
    const auto number = [&](const char* key) { return static_cast<float>(properties.getDouble(axis + key, 0)); };
    const engine::Vec2 extend = properties.getPoint(axis + ".extend", {0, 0});
    return {
        .sticker = properties.getEnum(axis + ".sticker", FLayout4::Sticker::none),
        .position = number(".position"),
        .sizeMode = properties.getEnum(axis + ".sizeMode", FLayout4::SizeMode::strong),
        .size = number(".size"),
        .extend = {extend.x, extend.y},
        .borderMin = {properties.getBool(axis + ".borderMin.isOn", false), number(".borderMin.value")},
        .borderMax = {properties.getBool(axis + ".borderMax.isOn", false), number(".borderMax.value")},
    };
}

}  // namespace

/// What is still free of a parent along one axis.
class FLayout4::Span {
public:
    Span(float parentSize, const FLayoutWeakEdge::Edge& lowEdge, const FLayoutWeakEdge::Edge& highEdge)
        : _parentSize(parentSize), _high(parentSize), _lowEdge(lowEdge), _highEdge(highEdge) {}

    /// Gives a node its place by `rule`. `anchor` is its anchor point on this axis.
    Extent place(const Anchor_t& rule, Extent current, float anchor, bool isVisible) {
        // The slot includes the margins, and the whole slot is used up. In a parent of 100, a to0
        // child of size 30 with margins 5 and 5 gets corner 5 and length 20, and the next to0
        // child starts at 30. A hidden child is placed too but uses up nothing.
        const Extent slot = _slotFor(rule, current, anchor);
        if (isVisible && rule.sticker == Sticker::to0) _low += slot.size;
        if (isVisible && rule.sticker == Sticker::to1) _high -= slot.size;
        return {slot.corner + rule.extend.x, slot.size - (rule.extend.x + rule.extend.y)};
    }

    /// For a span that began empty: the length that was used up.
    float overflow() const { return std::max(0.0f, _low - _high); }

private:
    Extent _slotFor(const Anchor_t& rule, Extent current, float anchor) const {
        const auto sizeWith = [&](const FLayoutWeakEdge::Edge& edge) {
            // Percentages refer to the parent's full length, not to what is left: 0.5 of 100 is 50
            // even after siblings took 30. On an axis being measured the parent counts as 0, so
            // such a child adds only what its lower limit asks for.
            return rule.layoutSize(current.size, _parentSize, edge);
        };
        // Works back from the anchor point to the corner. No edge applies here, so strong_add_edge
        // reports an assertion and yields the plain size.
        const auto anchoredAt = [&](float position) {
            const float size = sizeWith(nullptr);
            return Extent{position - anchor * size, size};
        };
        switch (rule.sticker) {
            // Resizing happens around the anchor point: corner 20, length 40 and anchor 0.5 put it
            // at 40, and a new length of 60 moves the corner to 10.
            case Sticker::none: return anchoredAt(current.corner + anchor * current.size);
            // Earlier siblings shift this point: with 30 of 100 used at the low end, position 0.5
            // means 30 + 0.5 * 70 = 65.
            case Sticker::anchor: return anchoredAt(_low + rule.position * (_high - _low));
            case Sticker::fill: return {_low, _high - _low};
            case Sticker::to0: return {_low, sizeWith(_lowEdge)};
            case Sticker::to1: {
                const float size = sizeWith(_highEdge);
                return {_high - size, size};
            }
        }
        return current;
    }

    float _parentSize;
    float _low = 0;
    float _high;
    // References, so the edges must outlive the span.
    const FLayoutWeakEdge::Edge& _lowEdge;
    const FLayoutWeakEdge::Edge& _highEdge;
};

FLayoutWeakEdge FLayout4::layoutWeakEdge;

float FLayout4::Anchor_t::layoutSize(float current, float parentSize, const FLayoutWeakEdge::Edge& edge) const {
    switch (sizeMode) {
        case SizeMode::strong: return size;
        case SizeMode::strong_add_edge:
            if (edge) return size + edge();
            FAssert::handleAssert("getEdge", kSource, kNoEdge);
            return size;
        case SizeMode::percent: return limitMinMax(size * parentSize);
        // The measuring pass has already written the children's length to the node, so by now both
        // modes read the present size.
        case SizeMode::fromChildren:
        case SizeMode::contentSize: return limitMinMax(current);
    }
    return 0;
}

float FLayout4::Anchor_t::limitMinMax(float value) const {
    if (borderMin.isOn && value < borderMin.value) return borderMin.value;
    if (borderMax.isOn && value > borderMax.value) return borderMax.value;
    return value;
}

void FLayout4::layout(bool measuring) {
    if (!node) return;
    // Equal `order` values fall back to child order, so this must come before the children are
    // collected.
    node->sortChildren();
    if (beforeLayout) beforeLayout(this);
    _updateLabel();

    const bool measuresWidth = measuring && AnchorX.sizeMode == SizeMode::fromChildren;
    const bool measuresHeight = measuring && AnchorY.sizeMode == SizeMode::fromChildren;
    layoutWeakEdge.initialize();
    // A measured axis starts from an empty span, so that its ends move apart by exactly what the
    // children use.
    Span horizontal(measuresWidth ? 0 : node->contentSize().width, layoutWeakEdge.left, layoutWeakEdge.right);
    Span vertical(measuresHeight ? 0 : node->contentSize().height, layoutWeakEdge.bottom, layoutWeakEdge.top);
    for (const Child& child : childrenInLayoutOrder(*node)) {
        // Code run while an earlier sibling was placed may have taken this one off its node.
        if (child.layout->node) child.layout->_placeIn(horizontal, vertical);
    }

    engine::Size size = node->contentSize();
    // A to0 child of 30 and a to1 child of 20 leave the ends at 30 and -20, which makes 50.
    // Children with other stickers add nothing.
    if (measuresWidth) size.width = horizontal.overflow();
    if (measuresHeight) size.height = vertical.overflow();
    if (measuring) node->setContentSize(size);
    if (afterLayout) afterLayout(this);
}

void FLayout4::_updateLabel() {
    if (!_hasSizeMode(SizeMode::contentSize)) return;
    if (auto* label = node->fGetComponent<FLabel>()) label->_updateText();
}

// The label and the measuring pass can both change the content size, so they run before it is
// read. A fromChildren node is laid out twice, and nesting multiplies this: the third such node in
// a chain is laid out eight times.
void FLayout4::_placeIn(Span& horizontal, Span& vertical) {
    _updateLabel();
    if (_hasSizeMode(SizeMode::fromChildren)) layout(true);

    const engine::Vec2 anchor = node->anchorPoint();
    const engine::Size size = node->contentSize();
    // The position is that of the anchor point, while spans work with low corners: position 50,
    // anchor 0.5 and length 20 give corner 40. The conversion is reversed below with the new
    // length.
    const engine::Vec2 corner = node->position() - anchor * engine::Vec2(size.width, size.height);
    const Extent x = horizontal.place(AnchorX, {corner.x, size.width}, anchor.x, node->isVisible());
    const Extent y = vertical.place(AnchorY, {corner.y, size.height}, anchor.y, node->isVisible());

    node->setPosition({x.corner + anchor.x * x.size, y.corner + anchor.y * y.size});
    node->setContentSize({x.size, y.size});
    // Must follow setContentSize(), because the children's spans are made from the node's size.
    // Not measuring, it leaves that size alone.
    layout(false);
}

template <>
FEEnumStrings<FLayout4::Sticker>::FEEnumStrings() {
    using enum FLayout4::Sticker;
    reg(none, "none");
    reg(fill, "fill");
    reg(to0, "to0");
    reg(to1, "to1");
    reg(anchor, "anchor");
}

template <>
FEEnumStrings<FLayout4::SizeMode>::FEEnumStrings() {
    using enum FLayout4::SizeMode;
    reg(strong, "strong");
    reg(strong_add_edge, "strong_add_edge");
    reg(percent, "percent");
    reg(fromChildren, "fromChildren");
    reg(contentSize, "contentSize");
}

FLayout4::FEPropertiesManagerObject FLayout4::FEPropertiesManagerObject::shared("1111-0000-FLayout4", kSource,
                                                                                kWrongClass);

void FLayout4::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FLayout4::FEPropertiesManagerObject::loadView(FLayout4& layout, FEPropertiesValueObject& properties) {
    // Keys that are missing fall back to fixed defaults, not to the values the layout had before.
    layout.order = static_cast<int>(properties.getInt("order", 0));
    layout.AnchorX = readRule(properties, "AnchorX");
    layout.AnchorY = readRule(properties, "AnchorY");
}
