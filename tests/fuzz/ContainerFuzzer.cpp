// The reader of picture-content containers, and the decoders behind it.

#include <sanitizer/asan_interface.h>

#include "App/services/HContentImage.h"
#include "tests/fuzz/OpenContainer.h"

namespace {

std::string jpeg(int channels) {
    FImage image;
    image.alloc(9, 9, channels);
    // The squares wrap at a byte, so 17 gives 289 and is stored as 33. The pixels are uneven but
    // the same at each start.
    for (long long i = 0; i < image.pixels.count; ++i) image.pixels[i] = static_cast<uint8_t>(i * i);
    image.iccData.add(1);
    FHeap<uint8_t> file;
    image.save(file, FImage::JPEG());
    return {file.begin(), file.end()};
}

void requireWhole(const FImage& image) {
    // The 1LL makes the product 64 bits wide, so a large size cannot overflow int. An image
    // without size and pixels passes as 0 == 0.
    fuzz::require(image.pixels.count == 1LL * image.width * image.height * image.channels,
                  "an image has the pixels that its size says");
}

}  // namespace

std::vector<std::string> fuzz::setUp() {
    using Open = OpenContainer;
    // Nine bytes make three colours, so the indices 1 and 2 in the images below lie within the
    // palette.
    const std::string palette = Open::chunk("PLTE", "redgrnblu");
    const std::string mainImages[] = {
        Open::png(4, 3, Open::Rgb, "pixel"),
        Open::png(4, 3, Open::Rgba, "pixel"),
        Open::png(4, 3, Open::GreyAlpha, "pixel"),
        Open::png(4, 3, Open::Indexed, "\1\2", palette),
        Open::png(4, 3, Open::Indexed, "\1\2", palette + Open::chunk("tRNS", "ab")),
        jpeg(1),
        jpeg(3),
        jpeg(4),
    };
    const std::string headerDamage(ContainerFormat::kHeaderSize, '\0');
    std::vector<std::string> seeds;
    for (const std::string& mainImage : mainImages) {
        // The pieces stand in the order in which run() takes them: the mask first, here with its
        // low four bits set, then those for OpenContainer::take().
        seeds.push_back(Pieces::join({"\x0f", headerDamage, R"({"title":"fox","sizes":[1,2.5e3,null]})", mainImage,
                                      "redgrnblu", Open::png(3, 2, Open::Grey, "\1\2")}));
    }
    return seeds;
}

void fuzz::run(std::string_view input) {
    Pieces pieces(input);
    const unsigned mask = byteAt(pieces.next(), 0);
    const std::string container = OpenContainer::take(pieces).sealed();

    // A heap rounds its capacity up, and the sanitizer must see a read that goes a byte too far.
    FHeap<uint8_t> bytes;
    bytes.add_array(reinterpret_cast<const uint8_t*>(container.data()), std::ssize(container));
    ASAN_POISON_MEMORY_REGION(bytes.end(), bytes.capacity - bytes.count);

    HContentImage content;
    if (!content.load(bytes, mask)) return;
    // This checks both directions: a chosen main image must have content, and one that was not
    // chosen must be empty. The cast turns the masked bit into true or false, so that it can be
    // compared.
    require(content.mainImage.isEmpty() != bool(mask & HContentImage::MainImage), "a chosen main image is there");
    requireWhole(content.mainImage);
    requireWhole(content.secondImage);
    // What an install asks of every downloaded container.
    static_cast<void>(content.isPlaneWithinPalette());
}
