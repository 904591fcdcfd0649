/*
 * Makes all the server files of one picture in memory, from a single load and a single palette
 * that both levels share. The icon and the main pictures are encoded once and reused, while the
 * colour map is made anew for each level. Nothing reaches the disk until the result is passed to
 * writeServerFiles.
 */
#include "tools/pictures/PicturePacker.h"

#include <array>

#include "mod/FEPlayer/FJson.h"
#include "tools/PackError.h"
#include "tools/PackFiles.h"
#include "tools/pictures/ColorMap.h"
#include "tools/pictures/ContainerWriter.h"
#include "tools/pictures/SourcePicture.h"

namespace {

/// The game's two levels: where their files lie, and the long side of their colour maps.
struct Level {
    const char* folder;
    int mapSide;
};
// The order counts: the first level's folder is also the one that gets the description file.
constexpr std::array kLevels{Level{"imgs", 512}, Level{"imgs-l256", 256}};
constexpr std::array kPictureSides{1024, kFullSide};
constexpr int kIconSide = 384;

/// The middle square, which is also what the game's progress thumbnail shows.
FImage iconOf(FImage picture) {
    // Cropping comes first so that the square itself ends up 384 wide. Scaled first, a picture of
    // 1600 by 1200 would leave a square of only 288.
    picture.cropToSquare();
    return scaledTo(picture, kIconSide);
}

}  // namespace

Json::Value PictureSource::descriptionEntry() const {
    Json::Value entry;
    entry["pid"] = id;
    if (!description.empty()) entry["description"] = description;
    return entry;
}

ServerFiles packPicture(const PictureSource& source) {
    const FImage picture = loadSourcePicture(source.path);
    const Palette palette = Palette::of(picture);
    // Lossless PNG keeps the flat colours of an exact palette; JPEG would blur them.
    const auto encode = palette.isExact ? EncodedImage::png : EncodedImage::jpeg;
    // Keeps the low 16 bits, so id 65537 gives 1.
    const auto seed = static_cast<uint16_t>(source.id);
    Json::Value metadata;
    metadata["id"] = source.id;

    const std::string icon = Container{metadata, encode(iconOf(picture))}.write(seed);
    std::map<int, EncodedImage> mainImages;
    for (const int side : kPictureSides) mainImages[side] = encode(scaledTo(picture, side));

    ServerFiles files;
    const std::string name = "/c" + std::to_string(source.id);
    for (const Level& level : kLevels) {
        const ColorMap map = ColorMap::of(picture, palette, level.mapSide);
        if (map.colors.size() < 2) throw PackError(source.path, "it is all one colour: there is nothing to colour in");
        // PNG for photos too, because lossy compression would alter the values of the map.
        const EncodedImage plane = EncodedImage::png(map.plane);
        files[level.folder + name + 'i'] = icon;
        for (const auto& [side, image] : mainImages) {
            // Picture 7 gets "c7i", "c7g1024" and "c7g2048" in both folders, and "c7n" in the
            // first: seven files.
            files[level.folder + name + 'g' + std::to_string(side)] =
                Container{metadata, image, map.colors, plane}.write(seed);
        }
    }

    Json::Value description;
    description["pics"].append(source.descriptionEntry());
    files[kLevels[0].folder + name + 'n'] = FJson::write(description);
    return files;
}

void writeServerFiles(const std::string& folder, const ServerFiles& files) {
    for (const auto& [path, content] : files) writeFile(folder + '/' + path, content);
}
