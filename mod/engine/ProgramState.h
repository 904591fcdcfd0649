#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mod/engine/Color.h"
#include "mod/engine/Geometry.h"
#include "mod/engine/Program.h"
#include "mod/engine/Texture.h"

namespace engine {

/// A program with one user's uniform values. The values are read when the frame is rendered, not when a draw is
/// queued. Names that the program lacks are kept and ignored. A uniform that was never set is zero, whatever other
/// states of the program hold; such a sampler reads the draw's own texture.
class ProgramState : public Object {
public:
    using Value = std::variant<float, Vec2, Color4F, Mat4, FObjectWrapper<Texture>>;

    explicit ProgramState(Program* program) : _program(program) {}
    explicit ProgramState(BuiltinProgram which) : _program(Program::builtin(which)) {}

    Program* program() const { return _program.get(); }

    void setUniform(std::string_view name, Value value);
    /// Holds the texture; each named texture gets a unit of its own.
    void setTexture(std::string_view name, Texture* texture) { setUniform(name, FObjectWrapper<Texture>(texture)); }
    /// Null when no value was set.
    const Value* uniform(std::string_view name) const;

    /// Feeds one more member of Vertex to the program. Position, colour and the first texture coordinate are fed
    /// from the start.
    void enableAttribute(VertexAttribute attribute) { _attributes |= 1u << static_cast<int>(attribute); }
    bool isAttributeEnabled(VertexAttribute attribute) const { return _attributes >> static_cast<int>(attribute) & 1; }

    /// Whether draws with the two states may be merged into one.
    bool drawsLike(const ProgramState& other) const;
    /// Sends the values to the program in use. False when one of the textures was lost.
    bool apply() const;

private:
    struct Uniform {
        std::string name;
        Value value;
    };

    FObjectWrapper<Program> _program;
    std::vector<Uniform> _uniforms;
    unsigned _attributes = 0b0111;
};

}  // namespace engine
