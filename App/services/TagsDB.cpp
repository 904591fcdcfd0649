/*
 * Keeps the tag list as a JSON object with a "version" number and a "tags" array of objects, each
 * with an "id" and a "tag". load() and save() must agree on these names, as a saved file is what
 * the next load() tries first.
 */
#include "App/services/TagsDB.h"

#include "App/services/AppUtils.h"
#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"

namespace {

constexpr char kFileName[] = "tags.jdb";

constexpr char kLoadSource[] = "void TagsDB::load()";
constexpr char kSaveSource[] = "void TagsDB::save()";
enum Report { NotFound = 34, NotJson = 41, NotWritten = 66 };

std::string savedPath() {
    return AppUtils::shared->documentsDirectory + kFileName;
}

}  // namespace

void TagsDB::load() {
    // Emptied before anything can fail, so that an early return leaves no tags from an earlier
    // load.
    tags.clear(true);

    FHeap<uint8_t> bytes;
    // The shipped asset is read only when the saved file cannot be; bytes that do not parse end
    // the load below.
    if (!FFile::file_read(savedPath(), bytes) && !FEPlayer::getBinAssetData(kFileName, bytes)) {
        return AppUtils::internalError(kLoadSource, NotFound);
    }
    Json::Value document;
    if (!FJson::parse(bytes.span(), document)) return AppUtils::internalError(kLoadSource, NotJson);

    version = FJson::get<int64_t>(document, "version");
    for (const Json::Value& entry : FJson::elements(document, "tags")) {
        tags.add(new Tag(FJson::get<int64_t>(entry, "id"), FJson::get<std::string>(entry, "tag")));
    }
}

void TagsDB::save() const {
    Json::Value document;
    document["version"] = version;
    // A reference into the document, so the entries appended below land in the text that is
    // written.
    Json::Value& entries = document["tags"];
    for (const Tag* tag : tags) {
        Json::Value& entry = entries.append(Json::objectValue);
        entry["id"] = tag->id;
        entry["tag"] = tag->tag;
    }

    const std::string text = FJson::write(document);
    if (!FFileUtils::writeAtomically(savedPath(), {FFileUtils::bytesOfText(text)})) {
        AppUtils::internalError(kSaveSource, NotWritten);
    }
}
