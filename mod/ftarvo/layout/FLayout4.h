#pragma once

#include <functional>

#include "mod/FEPlayer/FEEnumStrings.h"
#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/FComponent.h"
#include "mod/ftarvo/layout/FLayoutWeakEdge.h"

/// The anchor layout: docks its node inside the parent, with one rule for each axis. Siblings take their turns in
/// `order`, and each that sticks to an end of the parent's free span uses that part of it up.
///
/// It does nothing by itself: an FLayoutRoot starts the pass, which walks down through the nodes that have an
/// FLayout4. Sizes may come out negative. docs/layout.md has the property keys.
class FLayout4 : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FLayout4> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadView(FLayout4& layout, FEPropertiesValueObject& properties) override;
    };

    enum class Sticker {
        none,    ///< the anchor point stays where it is
        fill,    ///< takes the whole free span, whatever the size mode
        to0,     ///< sticks to the left or bottom end, and while visible uses up its length
        to1,     ///< the same at the right or top end
        anchor,  ///< the anchor point goes to the fraction `position` of the free span
    };

    enum class SizeMode {
        strong,           ///< `size` points
        strong_add_edge,  ///< `size` points plus the safe-area inset of the end it sticks to
        percent,          ///< the fraction `size` of the parent, within the limits
        fromChildren,     ///< the length that its own children use up, within the limits
        contentSize,      ///< its present size, which for a label is that of the text, within the limits
    };

    /// The rule of one axis.
    struct Anchor_t {
        struct Border {
            bool isOn = false;
            float value = 0;
        };

        /// The length on this axis, margins included. `edge` is empty unless the node sticks to an end.
        float layoutSize(float current, float parentSize, const FLayoutWeakEdge::Edge& edge) const;
        /// Where the limits cross, a value below the lower one gets the lower one.
        float limitMinMax(float value) const;

        Sticker sticker = Sticker::none;
        float position = 0;
        SizeMode sizeMode = SizeMode::strong;
        float size = 0;
        /// Margins inside the node's slot: x at the low end, y at the high end.
        vec2_t<float> extend;
        Border borderMin;
        Border borderMax;
    };

    /// Lays out the node's children and their subtrees. When `measuring`, the node's own "fromChildren" axes then take
    /// the length that the children used up.
    void layout(bool measuring);

    void propertiesManagers(Managers& managers) override;

    static FLayoutWeakEdge layoutWeakEdge;

    /// Lower goes first; equal ones go in child order.
    int order = 0;
    Anchor_t AnchorX;
    Anchor_t AnchorY;
    /// Called around every layout(), which may run more than once in a pass.
    std::function<void(FLayout4*)> beforeLayout;
    std::function<void(FLayout4*)> afterLayout;

private:
    class Span;

    bool _hasSizeMode(SizeMode mode) const { return AnchorX.sizeMode == mode || AnchorY.sizeMode == mode; }
    void _updateLabel();
    void _placeIn(Span& horizontal, Span& vertical);
};

template <>
FEEnumStrings<FLayout4::Sticker>::FEEnumStrings();
template <>
FEEnumStrings<FLayout4::SizeMode>::FEEnumStrings();
