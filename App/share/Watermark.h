#pragma once

#include "mod/engine/Sprite.h"

/// Our mark, for the bottom-right corner of an image that is shared. It is measured in the image's pixels, so the image
/// comes out the same on every screen: at scale 1, one pixel of the artwork covers one pixel of the image.
class Watermark : public engine::Sprite {
public:
    /// A new autoreleased mark, at scale 1, for an image that is `imageWidth` pixels wide.
    static Watermark* create(int imageWidth);

    /// Like setScale, but keeps the lettering smooth however small it gets.
    void shrinkTo(float scale);

private:
    engine::Size _pixelSize() const;
};
