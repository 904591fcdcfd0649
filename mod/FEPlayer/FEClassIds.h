#pragma once

#include <array>
#include <string_view>

/// A class that a prefab may name. The packer checks prefabs against this list, because it cannot ask the registry
/// of a running library; a new properties manager needs a row here.
struct FEClassId {
    static constexpr std::string_view kPlainNode = "vexi7-0000-classNode";

    std::string_view id;
    bool isComponent;
    /// The class whose property set objects of this class take as well; empty for none.
    std::string_view base;
};

inline constexpr auto kClassIds = std::to_array<FEClassId>({
    {"1111-0000-FButtonPerformer", true, ""},
    {"1111-0000-FTouchPerformer", true, ""},
    {"1111-0000-FLayout4", true, ""},
    {"1111-0000-FLayout5", true, ""},
    {"1111-0000-FLayoutRoot", true, ""},
    {"1111-0000-FSpriteButton", true, ""},
    {"1111-0000-FScrollCtrl", true, ""},
    {"1111-0000-FColorNode", true, "1111-0000-FVertexDrawNode"},
    {"1111-0000-FZoomCtrl", true, ""},
    {"1111-0000-FVertexDrawNode", true, ""},
    {"1111-0000-FLabel", true, "1111-0000-FVertexDrawNode"},
    {"1111-0000-FWindow", true, ""},
    {"1111-0000-FTiledSprite", true, ""},
    {"1111-0000-FAnimator", true, ""},
    {"1111-0000-FTakeScreenshot", true, ""},
    {FEClassId::kPlainNode, false, ""},
    {"vexi7-0000-classSprite", false, FEClassId::kPlainNode},
    {"vexi7-0000-classDrawNode", false, FEClassId::kPlainNode},
    {"vexi7-0000-classFClippingRectangleNode", false, FEClassId::kPlainNode},
    {"1111-0000-FTouchProcessorLayer", false, FEClassId::kPlainNode},
    {"vexi7-0000-classSprite3D", false, FEClassId::kPlainNode},
    {"vexi7-0000-classParticleSystem", false, FEClassId::kPlainNode},
    {"vexi7-0000-classParticleSystemQuad", false, "vexi7-0000-classParticleSystem"},
    {"1111-0000-MaskedSprite", false, "vexi7-0000-classSprite"},
    {"1111-0000-Pie", true, ""},
    {"1111-0000-Switcher", true, ""},
});
