/*
 * Keeps one GL texture name together with the context generation in which it was filled. upload is
 * the way to become valid, and the other GL calls do nothing unless the name belongs to the
 * current context. Each of them binds its texture and leaves it bound.
 */
#include "mod/engine/Texture.h"

#include <GLES2/gl2.h>

#include <bit>

#include "mod/engine/Director.h"

namespace engine {

namespace {

GLenum glFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::Alpha8: return GL_ALPHA;
        case PixelFormat::Rgb888: return GL_RGB;
        case PixelFormat::Rgba8888: return GL_RGBA;
    }
    return GL_NONE;
}

// glGetError hands out recorded errors one at a time. Without this, upload would blame an older
// error on its own glTexImage2D.
void forgetGlErrors() {
    // Bounded, because a context that has just been lost reports an error for ever.
    constexpr int kErrorKinds = 8;
    for (int i = 0; i < kErrorKinds && glGetError() != GL_NO_ERROR; ++i) continue;
}

bool canHaveMipmaps(int width, int height) {
    // 256 x 128 passes on any context; 300 x 256 needs one that allows mipmaps of any size.
    return (std::has_single_bit<unsigned>(width) && std::has_single_bit<unsigned>(height)) ||
           GlContext::hasMipmapsOfAnySize();
}

}  // namespace

Texture::~Texture() {
    // A name from a lost context died with it, and the same number may now belong to another
    // texture.
    if (isValid()) glDeleteTextures(1, &_name);
}

bool Texture::upload(PixelFormat format, int width, int height, const void* pixels, bool premultiplied,
                     Mipmaps mipmaps) {
    const int longestSide = GlContext::maxTextureSize();
    if (width <= 0 || height <= 0 || width > longestSide || height > longestSide) return false;

    forgetGlErrors();
    if (!isValid()) glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    // The filter tells the driver how many levels to make room for.
    const bool hasMipmaps = mipmaps == Mipmaps::Yes && canHaveMipmaps(width, height);
    // A mipmap filter without its levels would leave the texture incomplete, so a size that cannot
    // have them falls back to GL_LINEAR.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum layout = glFormat(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
    if (glGetError() != GL_NO_ERROR) {
        // A failed upload also loses the earlier image: generation 0 marks the texture as not
        // valid.
        glDeleteTextures(1, &_name);
        _generation = 0;
        return false;
    }
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    _generation = GlContext::current();
    _format = format;
    _width = width;
    _height = height;
    _premultiplied = premultiplied;
    return true;
}

bool Texture::update(int x, int y, int width, int height, const void* pixels) {
    if (!isValid() || !pixels) return false;
    // Subtracting cannot overflow as x + width could. In a texture 100 wide, x = 90 leaves room
    // for 10, so a width of 20 is refused. An empty rectangle passes.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > _width - x || height > _height - y) return false;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat(_format), GL_UNSIGNED_BYTE, pixels);
    return true;
}

void Texture::generateMipmaps() {
    if (!isValid() || !canHaveMipmaps(_width, _height)) return;
    glBindTexture(GL_TEXTURE_2D, _name);
    glGenerateMipmap(GL_TEXTURE_2D);
    // The filter changes only once the levels exist.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::disableFiltering() {
    if (!isValid()) return;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

float Texture::pixelsPerPoint() const {
    return _density > 0 ? _density : Director::shared().contentScaleFactor();
}

Size Texture::sizeInPoints() const {
    return {static_cast<float>(_width) / pixelsPerPoint(), static_cast<float>(_height) / pixelsPerPoint()};
}

}  // namespace engine
