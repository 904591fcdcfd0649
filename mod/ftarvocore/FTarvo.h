#pragma once

#include <string>
#include <string_view>

#include "mod/core/FImageBuffer.h"
#include "mod/core/FVec.h"
#include "mod/engine/Color.h"
#include "mod/engine/Texture.h"

class FEPlayerAssetShader;

namespace engine {
class Node;
class ProgramState;
}  // namespace engine

/// Small services over the engine. Main thread only, except utf8_lower.
class FTarvo {
public:
    /// A texture of 1 (alpha), 3 or 4 channels, which is not recreatable. Empty, after an assertion, on failure.
    static FObjectWrapper<engine::Texture> createTexture(const FImageBuffer<unsigned char>& image, bool premultiplied,
                                                         engine::Mipmaps mipmaps = engine::Mipmaps::No);

    /// Whether the node and all its ancestors are visible.
    static bool isVisibleInHierarchy(const engine::Node* node);
    /// Whether `ancestor` is the node itself or one of its ancestors.
    static bool isNodeHasParent(const engine::Node* node, const engine::Node* ancestor);

    /// Lower-cases letters of every script, whatever the locale. What is not UTF-8 comes back as it is, after an
    /// assertion.
    static std::string utf8_lower(std::string text);

    /// Each does nothing for a null state, which is what a node has when its shader failed to build.
    static void programStateSetColor(engine::ProgramState* state, std::string_view name, const engine::Color4F& color);
    static void programStateSetVec2(engine::ProgramState* state, std::string_view name, const vec2_t<float>& value);
    static void programStateSetFloat(engine::ProgramState* state, std::string_view name, const float& value);
    static void programStateSetTexture(engine::ProgramState* state, std::string_view name, engine::Texture* texture);

    /// Gives the node a new state on the shader's program, unless it uses that program already. With no shader, or one
    /// without a program, a node that uses a shader asset goes back to its default. Defined by the scene player.
    static void setShader(engine::Node* node, FEPlayerAssetShader* shader);

    /// Registers the properties managers of the toolkit and of the engine's node kinds. Once. Defined by the toolkit.
    static void registerDefaultComponents();
};
