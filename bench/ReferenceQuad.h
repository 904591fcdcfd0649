#pragma once

#include <array>

#include "mod/core/FObjectWrapper.h"
#include "mod/engine/Texture.h"

/// The least that a frame of the painting screen could be: one quad over the whole window, not blended, that adds up
/// four textures of the sizes and formats which that screen has. It lives as long as the GL context.
class ReferenceQuad {
public:
    ReferenceQuad();

    /// Draws it, and answers the seconds until it was finished.
    double time() const;

private:
    std::array<FObjectWrapper<engine::Texture>, 4> _textures;
    unsigned _program = 0;
};
