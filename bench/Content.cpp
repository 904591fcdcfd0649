/*
 * Builds a content folder on disk from one picture's files, which further catalogue entries reuse
 * as hard links under ids of their own, so that thousands of pictures take little space or time.
 * The constructor writes the shared files first, because the links need them to exist, then fills
 * For You and publishes an empty All Library. Ids come from _nextId, which runs on from one
 * publish to the next, so none is handed out twice.
 */
#include "bench/Content.h"

#include <filesystem>
#include <numeric>

#include "mod/FEPlayer/FJson.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr char kBundledIcon[] = RUBITINT_BUILD_DIR "/share/content/imgs/c101i";
constexpr int kForYouCount = 24;
constexpr int kAllLibraryCategory = 3;

}  // namespace

Content::Content() : _folder(scratchFolder() + "/content"), _iconFile(_folder + "/icon") {
    writeFile(_iconFile, readFile(kBundledIcon));
    writeFile(_pathOf(kPictureId, 'g' + std::to_string(Picture::kSide)), _picture.write(0));
    writeFile(_pathOf(kPictureId, "n"), R"({"pics": []})");
    // Whichever level a new player draws, the picture is the same.
    std::filesystem::create_directory_symlink("imgs", _folder + "/imgs-l256");
    // For You takes ids 10000 to 10023. The first is kPictureId, whose picture and description are
    // already written; the others get an icon alone.
    for (int i = 0; i < kForYouCount; ++i) _forYou.append(_entryFor(_nextId++));
    publish(0);
}

std::string Content::publish(int count) {
    return _publish(count, false);
}

std::vector<int64_t> Content::publishPlayable(int count) {
    std::vector<int64_t> ids(count);
    // The ids are worked out before _publish moves _nextId on, and fit because it takes one id per
    // picture, in rising order.
    std::iota(ids.begin(), ids.end(), _nextId);
    _publish(count, true);
    return ids;
}

std::string Content::_publish(int count, bool arePlayable) {
    Json::Value catalogue;
    catalogue["GR"] = _forYou;
    Json::Value& all = catalogue["library"]["categories"][0];
    all["cid"] = kAllLibraryCategory;
    for (int i = 0; i < count; ++i) all["pics"].append(_entryFor(_nextId++, arePlayable));

    std::string text = FJson::write(catalogue);
    writeFile(_folder + "/main_android_2.0.0.json", text);
    return text;
}

std::string Content::_pathOf(int64_t id, const std::string& kind) const {
    return _folder + "/imgs/c" + std::to_string(id) + kind;
}

/// Also puts its icon in place, and a playable one's picture and description.
Json::Value Content::_entryFor(int64_t id, bool isPlayable) const {
    // Making a hard link throws if the path exists, so an id can pass through here once.
    std::filesystem::create_hard_link(_iconFile, _pathOf(id, "i"));
    if (isPlayable) {
        for (const std::string& kind : {'g' + std::to_string(Picture::kSide), std::string("n")}) {
            std::filesystem::create_hard_link(_pathOf(kPictureId, kind), _pathOf(id, kind));
        }
    }
    Json::Value entry;
    entry["id"] = id;
    entry["vieworder"] = id;
    return entry;
}
