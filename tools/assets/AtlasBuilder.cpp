/*
 * Renders artwork, lays it out on atlas pages and writes these as PNG files with their catalogue
 * entries. Two caches spare work: renderings are kept by content, and a record of the entries is
 * kept for the whole set of artwork. When the record fits and its atlases still exist, nothing is
 * rendered or drawn. Otherwise pictures are loaded in parallel, laid out together, and drawn in
 * parallel, one page per thread at a time.
 */
#include "tools/assets/AtlasBuilder.h"

#include <algorithm>
#include <filesystem>

#include "mod/FEPlayer/FJson.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"
#include "tools/PackError.h"
#include "tools/PackFiles.h"
#include "tools/Parallel.h"
#include "tools/Svg.h"
#include "tools/assets/AtlasLayout.h"

namespace {

/// Raise it when the same artwork is to give other atlases, so that cached ones are not taken.
constexpr int kRecipeVersion = 1;
constexpr int kRgba = 4;

// Pixels per point, for rendering and for turning pixels back into points.
int densityOf(const AssetSource& source) {
    return source.ownDensity > 0 ? source.ownDensity : kAtlasDensity;
}

std::string fingerprint(const std::string& content) {
    return std::to_string(std::hash<std::string>()(content));
}

/// Changes whenever the rendered picture would.
std::string renderingName(const AssetSource& source) {
    // The density is part of the name because a file renamed from "stamp@1x" to "stamp@2x" has the
    // same content but needs a larger picture.
    return source.name + "@" + std::to_string(source.ownDensity) + "-" + fingerprint(readFile(source.path)) + ".png";
}

/// Filtering then mixes colours by how much of them there is, and transparent pixels cannot darken an edge.
FImage premultiplied(const FImage& image) {
    FImage result;
    result.alloc(image.width, image.height, kRgba);
    unsigned char* out = result.pixels.items;
    // Goes through pixels of one, three or four channels and writes four. A single channel is grey
    // and is copied to all three colours.
    for (const unsigned char* in = image.pixels.begin(); in < image.pixels.end(); in += image.channels, out += kRgba) {
        const int alpha = image.channels == kRgba ? in[3] : 255;
        // The 127 makes the division round to the nearest: 101 at alpha 128 is 12928 / 255 = 50.7,
        // and (12928 + 127) / 255 gives 51.
        for (int i = 0; i < 3; ++i) out[i] = (in[image.channels == 1 ? 0 : i] * alpha + 127) / 255;
        out[3] = alpha;
    }
    return result;
}

Artwork loadArtwork(const AssetSource& source, const std::string& rendering) {
    const int density = densityOf(source);
    // The name holds a fingerprint of the content, so a rendering that exists is up to date, and
    // renderSvg never leaves half a file under it.
    if (!std::filesystem::exists(rendering)) renderSvg(source.path, rendering, density);
    FImage image;
    if (!image.load(rendering, FImage::PNG())) throw PackError(rendering, "cannot be decoded");
    // Sizes are given to the player in points. At a density of 4, a width of 10 pixels would be
    // 2.5 points and is refused.
    if (image.width % density != 0 || image.height % density != 0) {
        throw PackError(source.path, "\"width\" and \"height\" must be whole points");
    }
    // Keeps a pointer to the source, so the sources must outlive the artwork.
    return {&source, density, premultiplied(image)};
}

// Draws the picture and repeats its outermost pixels around it, so that filtering at its edge
// meets the same colour and not a neighbour. With a gutter of 2, a picture of 5 x 5 covers 9 x 9
// pixels.
void drawWithGutter(FImage& sheet, const AtlasPage::Item& item, int gutter) {
    const FImage& picture = item.artwork->image;
    for (int y = -gutter; y < picture.height + gutter; ++y) {
        // Rows above and below the picture are clamped to its first and last row, which fills the
        // gutter there, corners included.
        const unsigned char* first = picture.pixelAt(0, std::clamp(y, 0, picture.height - 1));
        const unsigned char* last = first + picture.stride() - kRgba;
        // Starts left of the item's position, so the layout must leave at least a gutter between
        // an item and the border of the page.
        unsigned char* out = sheet.pixelAt(item.position.x - gutter, item.position.y + y);
        for (int i = 0; i < gutter; ++i) out = std::copy_n(first, kRgba, out);
        out = std::copy_n(first, picture.stride(), out);
        for (int i = 0; i < gutter; ++i) out = std::copy_n(last, kRgba, out);
    }
}

void writePage(const AtlasPage& page, const std::string& path) {
    FImage sheet;
    if (!sheet.alloc(page.size.x, page.size.y, kRgba)) throw PackError(path, "is too large");
    // What no artwork covers stays fully transparent.
    sheet.pixels.fill0();
    for (const AtlasPage::Item& item : page.items) drawWithGutter(sheet, item, page.gutter);
    FHeap<unsigned char> file;
    if (!sheet.save(file, FImage::PNG())) throw PackError(path, "cannot be encoded");
    writeFile(path, {reinterpret_cast<const char*>(file.items), static_cast<size_t>(file.count)});
}

Json::Value catalogueEntry(const AtlasPage& page) {
    Json::Value entry;
    entry["guid"] = entry["name"] = page.name;
    entry["classtype"] = "atlas";
    // Tells the player that the colours are already multiplied by alpha.
    entry["meta"]["version"] = FEPlayerAssetAtlas::kPremultipliedVersion;
    entry["meta"]["density"] = page.density;
    for (const auto& [artwork, position] : page.items) {
        Json::Value& placed = entry["meta"]["textures"].append(Json::objectValue);
        placed["guid"] = placed["name"] = artwork->source->name;
        placed["atlasGUID"] = page.name;
        const int width = artwork->image.width;
        const int height = artwork->image.height;
        // The place is in pixels and leaves out the gutter. Nothing is trimmed from the artwork,
        // so the size on the page and the full size are the same.
        const FEPlayerAssetTexture::AtlasPlace_t place{
            .ax = position.x, .ay = position.y, .aw = width, .ah = height, .rx = width, .ry = height};
        place.write(placed["place"]);
    }
    return entry;
}

Json::Value writeAtlases(const std::vector<Artwork>& artworks, const std::string& folder) {
    const std::vector<AtlasPage> pages = layOutPages(artworks);
    // Pages share no data that is written, and each goes to a file of its own. The entries are
    // collected afterwards, in page order, so the catalogue does not depend on which thread ends
    // first.
    inParallel(pages.size(), [&](size_t i) { writePage(pages[i], folder + pages[i].name); });
    Json::Value entries(Json::arrayValue);
    for (const AtlasPage& page : pages) entries.append(catalogueEntry(page));
    return entries;
}

// Answers true when the record exists, can be parsed and names atlases that are all still there.
// After a false, `entries` may hold part of a record and has to be replaced.
bool readCachedEntries(const std::string& record, const std::string& folder, Json::Value& entries) {
    return std::filesystem::exists(record) && FJson::parse(readFile(record), entries) &&
           std::all_of(entries.begin(), entries.end(), [&](const Json::Value& entry) {
               return std::filesystem::exists(folder + FJson::get<std::string>(entry, "guid"));
           });
}

}  // namespace

// Sources come sorted by name, so the same artwork gives the same fingerprint in each run.
Json::Value buildAtlases(const AssetSources& sources, const std::string& folder, const std::string& cache) {
    std::vector<const AssetSource*> art;
    std::vector<std::string> renderings;
    // The folder counts too, because the record speaks for the atlases in it: with another output
    // folder, the same cache must not answer.
    std::string everything = std::to_string(kRecipeVersion) + folder;
    for (const auto& [name, source] : sources) {
        if (source.kind != AssetSource::Kind::Texture) continue;
        art.push_back(&source);
        // The rendering's name carries the fingerprint of its picture, so a change to one picture,
        // its name or its density changes the whole.
        everything += renderings.emplace_back(cache + renderingName(source));
    }

    const std::string record = cache + "atlases-" + fingerprint(everything) + ".json";
    Json::Value entries;
    if (readCachedEntries(record, folder, entries)) return entries;

    // Older records go first: they would vouch for atlases that are about to be overwritten.
    removeOtherFiles(cache, {renderings.begin(), renderings.end()});
    // Has its full length before the threads start, so each one fills a slot of its own and needs
    // no lock. Renderings that still fit have survived the clearing above and are just loaded.
    std::vector<Artwork> artworks(art.size());
    inParallel(art.size(), [&](size_t i) { artworks[i] = loadArtwork(*art[i], renderings[i]); });
    entries = writeAtlases(artworks, folder);
    // Written last: a run that breaks off earlier leaves no record, and the next one builds the
    // atlases again.
    writeFile(record, FJson::write(entries));
    return entries;
}
