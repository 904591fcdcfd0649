// The hub's files: their names, copies and the JSON documents among them.

#include <sha1.h>

#include <array>

#include "App/services/AppUtils.h"
#include "App/services/PictureFiles.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"
#include "mod/engine/AssetFiles.h"

namespace {

enum Report {
    CopyTargetNotOpened = 377,
    CopySourceNotOpened = 383,
    CopyNotRead = 394,
    CopyNotWritten = 398,
    StoreNotWritten = 406,
    StoreNotMoved = 410,
    ContentNotJson = 467,
    DescriptionNotJson = 700,
};

/// The entry for one picture in a document of the form {"pics": [...]}, whose "pid" is the server's id.
Json::Value entryFor(const Json::Value& document, int64_t spid) {
    for (const Json::Value& entry : FJson::elements(document, "pics")) {
        if (FJson::get<int64_t>(entry, "pid") == spid) return entry;
    }
    return {};
}

Json::Value shippedDescription(int64_t spid) {
    FHeap<uint8_t> bytes;
    Json::Value document;
    if (!engine::readAssetFile("preparedinfo.json", bytes) || !FJson::parse(bytes.span(), document)) return {};
    return entryFor(document, spid);
}

}  // namespace

std::string AppUtils::hash(const std::string& text) {
    std::array<char, SHA1_DIGEST_STRING_LENGTH> digits;
    SHA1Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digits.data());
    return std::string(digits.data()) + "00";
}

bool AppUtils::fileCopy(const std::string& from, const std::string& to) {
    const auto fail = [](Report code) {
        internalError("static bool AppUtils::fileCopy(const std::string &, const std::string &)", code);
        return false;
    };
    FFile source, target;
    if (!target.openw(to)) return fail(CopyTargetNotOpened);
    if (!source.openr(from)) return fail(CopySourceNotOpened);

    int64_t left = source.getSize();
    if (left < 0) return fail(CopyNotRead);
    std::array<uint8_t, 32768> block;
    while (left > 0) {
        const int64_t size = std::min<int64_t>(left, block.size());
        if (!source.read2(block.data(), size)) return fail(CopyNotRead);
        if (!target.write2(block.data(), size)) return fail(CopyNotWritten);
        left -= size;
    }
    return target.close() || fail(CopyNotWritten);
}

void AppUtils::storeFile(const std::string& path, const FHeap<uint8_t>& bytes) {
    const FFileUtils::WriteResult result = FFileUtils::writeAtomically(path, {bytes.span()});
    if (result) return;
    internalError("static void AppUtils::storeFile(const std::string &, const FHeap<uint8_t> &)",
                  result.failedStep == FFileUtils::WriteResult::Step::Rename ? StoreNotMoved : StoreNotWritten);
}

void AppUtils::loadLastContent(Json::Value& json, const std::string& name) {
    json = Json::Value();
    std::string text;
    if (FFile::file_read(shared->documentsDirectory + name, text) && !FJson::parse(text, json)) {
        internalError("static void AppUtils::loadLastContent(Json::Value &, const std::string &)", ContentNotJson);
    }
}

Json::Value AppUtils::loadDescription(int64_t spid, int64_t pid) {
    std::string text;
    if (!FFile::file_read(PictureFiles::description(pid), text)) return shippedDescription(spid);

    Json::Value document;
    if (!FJson::parse(text, document)) {
        internalError("static Json::Value AppUtils::loadDescription(const int64_t, const int64_t)", DescriptionNotJson);
        return {};
    }
    return FJson::member(document, "pics").isArray() ? entryFor(document, spid) : document;
}
