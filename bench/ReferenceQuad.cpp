/*
 * Times a single draw that covers the window with the sum of four blank textures, as a yardstick
 * for the frames of the game. The constructor makes the textures and the program once; time() then
 * sets the GL state that the draw relies on and runs the clock between two glFinish calls. The
 * first keeps earlier work out of the time, and the second makes the draw complete before the
 * clock stops.
 */
#include "bench/ReferenceQuad.h"

#include <GLES2/gl2.h>

#include "bench/Picture.h"
#include "bench/Samples.h"
#include "mod/engine/Director.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr char kVertexShader[] = R"(
    attribute vec2 corner;
    varying vec2 spot;
    void main() {
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
        spot = corner;
    })";

// All four samples enter the result, because a shader compiler may drop one that does not.
constexpr char kFragmentShader[] = R"(
    precision highp float;
    uniform sampler2D images[4];
    varying vec2 spot;
    void main() {
        gl_FragColor = texture2D(images[0], spot) + texture2D(images[1], spot) + texture2D(images[2], spot) +
                       texture2D(images[3], spot);
    })";

// Ordered for a triangle strip: the second triangle reuses the corners (1, 0) and (0, 1).
constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
constexpr GLint kUnits[] = {0, 1, 2, 3};
constexpr GLuint kCornerAttribute = 0;
constexpr GLuint kEngineAttributes = 4;

FObjectWrapper<engine::Texture> blankTexture(int side, int channels) {
    FImage image;
    image.alloc(side, side, channels);
    image.pixels.fill0();
    return FTarvo::createTexture(image, false);
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

ReferenceQuad::ReferenceQuad()
    : _textures{blankTexture(Picture::kSide, 3), blankTexture(Picture::kUsualMap, 1),
                blankTexture(Picture::kUsualMap, 1), blankTexture(Picture::kUsualMap, 4)},
      _program(glCreateProgram()) {
    _textures.front()->generateMipmaps();
    attachShader(_program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(_program, GL_FRAGMENT_SHADER, kFragmentShader);
    // A binding takes effect at the next link, so this has to come before glLinkProgram.
    glBindAttribLocation(_program, kCornerAttribute, "corner");
    glLinkProgram(_program);
    glUseProgram(_program);
    // Sets the uniform of the program in use, hence after glUseProgram.
    glUniform1iv(glGetUniformLocation(_program, "images"), std::size(kUnits), kUnits);
    // A failed compile or link raises no GL error by itself, but glUseProgram then does, and that
    // is what is found here.
    require(glGetError() == GL_NO_ERROR, "the reference's shader to link");
}

double ReferenceQuad::time() const {
    // The game sets all of this anew for each of its draws, so nothing needs restoring.
    const auto size = engine::Director::shared().surfaceSize();
    glViewport(0, 0, size.x, size.y);
    for (const GLenum capability : {GL_BLEND, GL_SCISSOR_TEST, GL_DEPTH_TEST}) glDisable(capability);
    glUseProgram(_program);
    for (const GLint unit : kUnits) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, _textures[unit]->glName());
    }
    glActiveTexture(GL_TEXTURE0);
    // An array that an earlier draw left enabled could otherwise still be fetched for this one.
    for (GLuint attribute = 0; attribute < kEngineAttributes; ++attribute) glDisableVertexAttribArray(attribute);
    glEnableVertexAttribArray(kCornerAttribute);
    // kCorners is read from client memory, which requires that no buffer is bound to
    // GL_ARRAY_BUFFER.
    glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glFinish();

    return secondsOf([] {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, std::size(kCorners) / 2);
        glFinish();
    });
}
