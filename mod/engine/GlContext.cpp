/*
 * Gives each GL context a number of its own, so that names from a lost one can be told apart.
 * begin() and end() set the live number, and the queries answer 0 or false while it is 0.
 */
#include "mod/engine/GlContext.h"

#include <GLES2/gl2.h>

#include <string_view>

namespace engine {

namespace {

// Kept through end(), so the context after number 1 gets 2, not 1 again.
GlContext::Generation gLastGeneration = 0;
GlContext::Generation gLiveGeneration = 0;

std::string_view glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

GlContext::Generation GlContext::current() {
    return gLiveGeneration;
}

void GlContext::begin() {
    gLiveGeneration = ++gLastGeneration;
    // Rows are read without padding; the default of 4 would skip a byte after a 3-byte row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

void GlContext::end() {
    gLiveGeneration = 0;
}

int GlContext::maxTextureSize() {
    GLint size = 0;
    if (gLiveGeneration) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

bool GlContext::hasMipmapsOfAnySize() {
    return gLiveGeneration && (!glText(GL_VERSION).starts_with("OpenGL ES 2") ||
                               glText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos);
}

}  // namespace engine
