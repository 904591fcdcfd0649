/*
 * Turns a node's colour and opacity into vertex colours with matching blending, and picks the
 * built-in program that suits a texture.
 */
#include "mod/engine/Tint.h"

#include <algorithm>
#include <cmath>

#include "mod/engine/Node.h"
#include "mod/engine/ProgramState.h"

namespace engine {
namespace {

constexpr float kFull = 255;

uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kFull));
}

}  // namespace

Tint::Tint(const Node& node, const Texture* texture)
    : _factor{node.color().r / kFull, node.color().g / kFull, node.color().b / kFull, node.displayedOpacity() / kFull},
      _premultiplied(texture && texture->isPremultiplied() && texture->format() != PixelFormat::Alpha8) {}

Color4B Tint::apply(const Color4F& color) const {
    const float alpha = color.a * _factor.a;
    // For red 1 and alpha 0.5 under a white, opaque node, a premultiplied texture gives red 128
    // and alpha 128; straight alpha gives red 255 and alpha 128.
    const float weight = _premultiplied ? alpha : 1;
    return {toByte(color.r * _factor.r * weight), toByte(color.g * _factor.g * weight),
            toByte(color.b * _factor.b * weight), toByte(alpha)};
}

BuiltinProgram builtinProgramFor(const Texture* texture) {
    if (!texture) return BuiltinProgram::PositionColor;
    return texture->format() == PixelFormat::Alpha8 ? BuiltinProgram::AlphaTextureColor
                                                    : BuiltinProgram::PositionTextureColor;
}

// False as well when the node has no program state or no program.
bool hasAssetShader(const Node& node) {
    const Program* program = node.programState() ? node.programState()->program() : nullptr;
    return program && !program->feAssetGUID.empty();
}

}  // namespace engine
