#include "mod/engine/Program.h"

#include <GLES2/gl2.h>

#include <array>

#include "mod/engine/SystemLog.h"

namespace engine {

namespace {

constexpr std::array kAttributeNames{"a_position", "a_color", "a_texCoord", "a_texCoord1"};

// Medium precision cannot address the pixels of a 2048 texture.
constexpr char kFragmentPreamble[] = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

constexpr char kBuiltinVertexShader[] = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// In the order of BuiltinProgram. The bias keeps a mipmapped texture on the sharper of its two nearest levels.
constexpr std::array kBuiltinColors{
    "v_color",
    "v_color * texture2D(u_texture, v_texCoord, -0.55)",
    "vec4(v_color.rgb, v_color.a * texture2D(u_texture, v_texCoord).a)",
};

std::string builtinFragmentShader(const std::string& color) {
    return "uniform sampler2D u_texture; varying vec4 v_color; varying vec2 v_texCoord;"
           "void main() { gl_FragColor = " +
           color + "; }";
}

void printLog(GLuint name, decltype(glGetShaderInfoLog)* read) {
    std::array<char, 2048> log{};
    read(name, log.size(), nullptr, log.data());
    systemLog(LogPriority::Error, "gl", std::string("A shader does not build: ") + log.data());
}

bool attachStage(GLuint program, GLenum stage, const char* preamble, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array texts{preamble, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        printLog(shader, glGetShaderInfoLog);
    }
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    for (GLuint i = 0; i < kAttributeNames.size(); ++i) glBindAttribLocation(program, i, kAttributeNames[i]);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) printLog(program, glGetProgramInfoLog);
    return linked;
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

Program::~Program() {
    if (GlContext::isCurrent(_generation)) glDeleteProgram(_name);
}

FObjectWrapper<Program> Program::compile(std::string vertexSource, std::string fragmentSource) {
    FObjectWrapper<Program> program = new Program(std::move(vertexSource), std::move(fragmentSource));
    if (!program->_build()) program.clear();
    return program;
}

Program* Program::builtin(BuiltinProgram which) {
    static std::array<Program*, kBuiltinColors.size()> programs{};
    const auto index = static_cast<size_t>(which);
    if (!programs[index]) {
        programs[index] = new Program(kBuiltinVertexShader, builtinFragmentShader(kBuiltinColors[index]));
        programs[index]->retain();
    }
    return programs[index];
}

bool Program::use() {
    if (!GlContext::isCurrent(_generation)) _build();
    if (!_name) return false;
    glUseProgram(_name);
    return true;
}

int Program::uniformLocation(std::string_view name) const {
    for (const Uniform& uniform : _uniforms) {
        if (uniform.name == name) return uniform.location;
    }
    return -1;
}

bool Program::_build() {
    _generation = GlContext::current();
    _name = _generation ? glCreateProgram() : 0;
    if (!_name) return false;
    if (attachStage(_name, GL_VERTEX_SHADER, "", _vertexSource) &&
        attachStage(_name, GL_FRAGMENT_SHADER, kFragmentPreamble, _fragmentSource) && link(_name)) {
        _listUniforms();
        return true;
    }
    glDeleteProgram(std::exchange(_name, 0));
    return false;
}

void Program::_listUniforms() {
    _uniforms.clear();
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, name.size(), nullptr, &size, &type, name.data());
        _uniforms.push_back({name.data(), glGetUniformLocation(_name, name.data()), type});
    }
}

}  // namespace engine
