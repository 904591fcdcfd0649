#pragma once

#include <functional>

#include "mod/engine/Color.h"
#include "mod/engine/Texture.h"

class FImage;

namespace engine {

class Node;

/// An RGBA image to draw into instead of the screen. It spans its pixel size divided by the content scale factor.
///
///     target->begin(kOpaqueWhite);
///     target->draw(*sprite);
///     target->end();
///     Director::shared().renderer().addCallback([target] { FImage image; target->readPixels(image); ... });
class RenderTexture : public Object {
public:
    /// Sizes are pixels. Empty when GL refuses.
    static FObjectWrapper<RenderTexture> create(int width, int height);
    ~RenderTexture() override;

    /// These three only queue commands; the drawing happens with the next frame.
    void begin(Color4F clearColor);
    void draw(Node& node);
    void end();

    /// Reads back what has been drawn, the top row first. False when memory or the context is gone.
    bool readPixels(FImage& image) const;

    Texture& texture() const { return *_texture; }
    /// Makes it GL's framebuffer. False after a lost context.
    bool bind() const;

private:
    RenderTexture() = default;

    FObjectWrapper<Texture> _texture;
    unsigned _framebuffer = 0;
    unsigned _depthBuffer = 0;
};

/// Draws the node's rectangle over transparent black, `scale` times as large as it is on screen when unscaled.
/// `done` gets the image after the next frame has been drawn; an empty one when the capture failed.
void captureNode(Node& node, float scale, std::function<void(FImage&)> done);

}  // namespace engine
