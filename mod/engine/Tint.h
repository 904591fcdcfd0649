#pragma once

#include "mod/engine/Blend.h"
#include "mod/engine/Color.h"
#include "mod/engine/Program.h"

namespace engine {

class Node;
class Texture;

/// A node's colour and displayed opacity, laid over geometry that has colours of its own. The result is premultiplied
/// exactly when the texture is.
class Tint {
public:
    /// `texture` may be null.
    Tint(const Node& node, const Texture* texture);

    Color4B apply(const Color4F& color) const;
    BlendFunc blend() const { return _premultiplied ? kBlendPremultiplied : kBlendStraightAlpha; }

private:
    Color4F _factor;
    bool _premultiplied;
};

/// The engine's program that draws coloured vertices with `texture`, which may be null.
BuiltinProgram builtinProgramFor(const Texture* texture);

/// Whether the node's program came from a shader asset, and so must outlast a change of texture.
bool hasAssetShader(const Node& node);

}  // namespace engine
