/*
 * Draws nodes into a texture through a framebuffer of its own and reads the pixels back. begin,
 * draw and end queue work on the shared renderer, so readPixels sees the result only after a
 * flush, which is why captureNode calls it from a renderer callback. The texture's validity stands
 * for that of all three GL objects: bind, readPixels and the destructor check it first.
 */
#include "mod/engine/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <memory>

#include "mod/core/FImage.h"
#include "mod/engine/Director.h"

namespace engine {

namespace {

// Swaps rows from the outside in: of five rows, 0 trades with 4 and 1 with 3, while row 2 stays.
// An empty image has bottom at -1 and is left alone.
void flipRows(FImage& image) {
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixelAt(0, top), image.pixelAt(0, top) + image.stride(), image.pixelAt(0, bottom));
    }
}

}  // namespace

FObjectWrapper<RenderTexture> RenderTexture::create(int width, int height) {
    FObjectWrapper<RenderTexture> target = new RenderTexture;
    Texture& texture = *target->_texture.create();
    texture.feIsRecreatable = false;
    if (!texture.upload(PixelFormat::Rgba8888, width, height, nullptr, true)) return {};

    glGenRenderbuffers(1, &target->_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target->_depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &target->_framebuffer);
    // The attachments below go to whichever framebuffer is bound, so this has to come first.
    target->bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->_depthBuffer);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!isComplete) target.clear();
    return target;
}

RenderTexture::~RenderTexture() {
    // The names belong to the context that made them; in a newer context the same numbers may name
    // other objects. If the upload in create failed, both are still 0, which GL ignores when
    // deleting.
    if (!_texture->isValid()) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
}

void RenderTexture::begin(Color4F clearColor) {
    Director::shared().renderer().beginTarget(this, clearColor);
}

void RenderTexture::draw(Node& node) {
    node.visit(Director::shared().renderer(), Mat4(1), kTransformChanged);
}

void RenderTexture::end() {
    Director::shared().renderer().endTarget();
}

bool RenderTexture::bind() const {
    if (!_texture->isValid()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
}

bool RenderTexture::readPixels(FImage& image) const {
    // Cleared first, so that a failed read leaves no earlier picture behind.
    image.clear(false);
    if (!_texture->isValid() || !image.alloc(_texture->pixelWidth(), _texture->pixelHeight(), 4)) return false;
    bind();
    // Rows of four-byte pixels always meet GL's default pack alignment of 4, so no padding is
    // written between them. GL delivers the bottom row first, hence the flip below.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.items);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    flipRows(image);
    return true;
}

void captureNode(Node& node, float scale, std::function<void(FImage&)> done) {
    Director& director = Director::shared();
    const float pixelsPerPoint = scale * director.contentScaleFactor();
    // A node of 100 by 50 points at scale 0.5 and content scale 2 gets 100 by 50 pixels, which the
    // renderer treats as 50 by 25 points.
    const FObjectWrapper<RenderTexture> target =
        RenderTexture::create(static_cast<int>(std::lround(node.contentSize().width * pixelsPerPoint)),
                              static_cast<int>(std::lround(node.contentSize().height * pixelsPerPoint)));
    if (target) {
        target->begin(Color4F{});
        // Cancels the node's own position, rotation and scale, so that its rectangle starts at the
        // target's origin wherever it sits in its parent.
        const Mat4 undoPlacement = glm::inverse(node.nodeToParentTransform());
        node.visit(director.renderer(), glm::scale(Mat4(1), Vec3(scale, scale, 1)) * undoPlacement, kTransformChanged);
        target->end();
    }
    // The captured target stays alive until the callback has run. `done` is posted rather than
    // called here, so it runs in a scheduler tick, outside the flush, and also when there is no
    // target.
    director.renderer().addCallback([target, done = std::move(done)] {
        const auto image = std::make_shared<FImage>();
        if (target) target->readPixels(*image);
        Director::shared().scheduler().post([image, done] { done(*image); });
    });
}

}  // namespace engine
