/*
 * Stores uniform values by name and sends them to GL when a batch is rendered. setUniform touches
 * no GL state; apply walks the program's own uniform list later and sends the stored value, or
 * zero where there is none. Renderer::_run puts the program in use and sends the projection before
 * it calls apply, then relies on unit 0 being active again to bind the batch's texture.
 */
#include "mod/engine/ProgramState.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

// One sender serves a whole apply, so the counter runs on: the first named texture takes unit 1,
// the second unit 2. A null texture binds name 0 and does not count as lost.
struct UniformSender {
    int location = -1;
    // Unit 0 is the draw's own texture.
    int nextUnit = 1;
    bool texturesAreValid = true;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(const Vec2& value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Color4F& value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    void operator()(const Mat4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0][0]); }
    void operator()(const FObjectWrapper<Texture>& texture) {
        if (texture && !texture->isValid()) texturesAreValid = false;
        glActiveTexture(GL_TEXTURE0 + nextUnit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->glName() : 0);
        glUniform1i(location, nextUnit++);
    }
};

/// GL keeps the values in the program, which all its states share. No state can set a type that is not listed.
void resetUniform(const Program::Uniform& uniform) {
    // Renderer::_run has sent these two just before apply, and a reset would undo that.
    if (uniform.name == Program::kProjectionUniform || uniform.name == Program::kTextureUniform) return;
    const UniformSender send{uniform.location};
    switch (uniform.type) {
        case GL_BOOL:
        case GL_FLOAT: return send(0.0f);
        case GL_BOOL_VEC2:
        case GL_FLOAT_VEC2: return send(Vec2(0));
        case GL_BOOL_VEC4:
        case GL_FLOAT_VEC4: return send(Color4F{});
        case GL_FLOAT_MAT4: return send(Mat4(0));
        // Points the sampler at unit 0 directly; the sender's texture overload would take up a
        // unit and bind to it.
        case GL_SAMPLER_2D: return glUniform1i(uniform.location, 0);
        default: return;
    }
}

}  // namespace

void ProgramState::setUniform(std::string_view name, Value value) {
    const auto found = std::ranges::find(_uniforms, name, &Uniform::name);
    if (found != _uniforms.end()) {
        found->value = std::move(value);
    } else {
        _uniforms.push_back({std::string(name), std::move(value)});
    }
}

// The pointer leads into the vector, so it holds until the next setUniform, which may move the
// entries.
const ProgramState::Value* ProgramState::uniform(std::string_view name) const {
    const auto found = std::ranges::find(_uniforms, name, &Uniform::name);
    return found == _uniforms.end() ? nullptr : &found->value;
}

// Values are read at render time, so two distinct states merge only while neither holds any.
bool ProgramState::drawsLike(const ProgramState& other) const {
    return this == &other || (program() == other.program() && _attributes == other._attributes && _uniforms.empty() &&
                              other._uniforms.empty());
}

bool ProgramState::apply() const {
    UniformSender sender;
    for (const Program::Uniform& wanted : _program->uniforms()) {
        if (const Value* value = uniform(wanted.name)) {
            sender.location = wanted.location;
            std::visit(sender, *value);
        } else {
            resetUniform(wanted);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    return sender.texturesAreValid;
}

}  // namespace engine
