/*
 * Turns an image file into an engine texture. `decode()` tries PNG and then JPEG; `upload()` first
 * shrinks the image to the screen's density where that works out evenly, then creates the texture
 * and records how far it was shrunk.
 */
#include "mod/FEPlayer/assets/FEPlayerAssetImage.h"

#include <cmath>

#include "mod/FEPlayer/FJson.h"
#include "mod/core/FAssert.h"
#include "mod/core/FImage.h"
#include "mod/core/FImageResizer.h"
#include "mod/engine/Director.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

/// Answers the density that the image is left with. Whole densities and whole points keep regions on pixel borders.
int fitToScreen(FImage& image, int density) {
    const float needed = std::ceil(engine::Director::shared().contentScaleFactor());
    // At density 3 on a screen of scale 2, 300 x 150 pixels become 200 x 100, while a width of 301
    // is left alone. A missing density reads as 0 and leaves at the first test, before it could be
    // a divisor.
    if (density <= needed || image.width % density != 0 || image.height % density != 0) return density;
    const int reduced = static_cast<int>(needed);
    const int width = image.width / density * reduced;
    const int height = image.height / density * reduced;
    return FImageResizer<unsigned char>::resize(image, width, height, image) ? reduced : density;
}

}  // namespace

void FEPlayerAssetImage::playerAssetUnload() {
    _texture.clear();
    _pixelScale = 1;
    _isLoaded = false;
}

bool FEPlayerAssetImage::decode(FImage& image) const {
    const FHeap<unsigned char> file = readData();
    if (image.load(file.items, file.count, FImage::PNG()) || image.load(file.items, file.count, FImage::JPEG())) {
        return true;
    }
    FAssert::report();
    return false;
}

bool FEPlayerAssetImage::upload(FImage& image, bool premultiplied) {
    const int fileDensity = FJson::get<int>(meta, "density");
    const int density = fitToScreen(image, fileDensity);
    _texture = FTarvo::createTexture(image, premultiplied);
    if (!_texture) return false;
    // Without a density in the meta the pixel scale stays 1; a reduction from 3 to 2 makes it 2/3.
    if (density > 0) {
        _texture->setDensity(density);
        _pixelScale = static_cast<double>(density) / fileDensity;
    }
    return true;
}
