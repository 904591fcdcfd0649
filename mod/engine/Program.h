#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mod/engine/GlContext.h"
#include "mod/engine/Object.h"

namespace engine {

/// The members of Vertex; each value is that attribute's location in every program.
enum class VertexAttribute { Position, Color, TexCoord, TexCoord1 };

enum class BuiltinProgram {
    PositionColor,         ///< the vertex colour
    PositionTextureColor,  ///< the texture times the vertex colour
    AlphaTextureColor,     ///< the vertex colour, with its alpha multiplied by the texture's
};

/// A linked pair of GLSL ES 1.00 shaders, which builds itself again after a lost context.
///
/// A fragment shader need not state a default float precision.
class Program : public Object {
public:
    struct Uniform {
        std::string name;
        int location;
        /// GL's name for its type.
        unsigned type;
    };

    /// The uniforms that the renderer feeds: the projection (positions arrive in world space) and the draw's own
    /// texture.
    static constexpr std::string_view kProjectionUniform = "u_MVPMatrix";
    static constexpr std::string_view kTextureUniform = "u_texture";

    /// Empty, with the compiler's message on standard error, when a stage does not compile or they do not link.
    static FObjectWrapper<Program> compile(std::string vertexSource, std::string fragmentSource);
    static Program* builtin(BuiltinProgram which);
    ~Program() override;

    /// The shader asset that built the program; empty for the engine's own.
    std::string feAssetGUID;

    /// Makes it GL's current program. False when it cannot be built in this context.
    bool use();
    /// -1 when the program has no such uniform.
    int uniformLocation(std::string_view name) const;
    const std::vector<Uniform>& uniforms() const { return _uniforms; }

private:
    Program(std::string vertexSource, std::string fragmentSource);
    bool _build();
    void _listUniforms();

    std::string _vertexSource;
    std::string _fragmentSource;
    unsigned _name = 0;
    GlContext::Generation _generation = 0;
    std::vector<Uniform> _uniforms;
};

}  // namespace engine
