#include <webp/decode.h>
#include <webp/encode.h>

#include "mod/core/FDestroyable.h"
#include "mod/core/FImage.h"

bool FImage::WEBP::load(FImage& image, const unsigned char* data, long long n) const {
    WebPBitstreamFeatures features;
    if (n <= 0 || WebPGetFeatures(data, n, &features) != VP8_STATUS_OK) return false;
    if (!image.alloc(features.width, features.height, features.has_alpha ? 4 : 3)) return false;
    image.iccName.clear();
    image.iccData.clear();
    const auto decodeInto = features.has_alpha ? WebPDecodeRGBAInto : WebPDecodeRGBInto;
    return decodeInto(data, n, image.pixels.items, image.pixels.count, static_cast<int>(image.stride())) != nullptr;
}

bool FImage::WEBP::save(const FImage& image, FHeap<unsigned char>& out) const {
    out.clear();
    if (image.isEmpty() || (image.channels != 3 && image.channels != 4)) return false;

    const auto encodeLossless = image.channels == 4 ? WebPEncodeLosslessRGBA : WebPEncodeLosslessRGB;
    const auto encodeLossy = image.channels == 4 ? WebPEncodeRGBA : WebPEncodeRGB;
    const uint8_t* pixels = image.pixels.items;
    const auto stride = static_cast<int>(image.stride());
    FDestroyable<uint8_t*> file(nullptr, WebPFree);
    const size_t size =
        lossless ? encodeLossless(pixels, image.width, image.height, stride, &file.value)
                 : encodeLossy(pixels, image.width, image.height, stride, static_cast<float>(quality), &file.value);
    if (size == 0 || !out.reserve(static_cast<long long>(size))) return false;
    std::copy_n(file.value, size, out.items);
    return true;
}
