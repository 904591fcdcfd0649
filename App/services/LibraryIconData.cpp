/*
 * Fills a library entry from two sources: setInfo() takes the server id and the file paths from
 * the catalogue, and load_spid() looks that id up among the installed pictures, so `spid` must be
 * set by then.
 */
#include "App/services/LibraryIconData.h"

#include "App/services/AppUtils.h"
#include "App/services/CachedPictures.h"
#include "App/services/DoubleJson.h"
#include "App/services/DownloadTask.h"
#include "App/services/IconTextureTask.h"

namespace {

constexpr char kDefaultLevelPrefix[] = "/imgs/c";
constexpr char kEasyLevelPrefix[] = "/imgs-l256/c";

}  // namespace

LibraryIconData::LibraryIconData() = default;

LibraryIconData::LibraryIconData(const LibraryIconData& other) : LibraryIconData() {
    *this = other;
}

// Fields are copied by hand, so a new one that describes the picture must be added here or copies
// will lack it. The target's cell fields keep their values.
LibraryIconData& LibraryIconData::operator=(const LibraryIconData& other) {
    if (this == &other) return *this;
    pid = other.pid;
    spid = other.spid;
    iconPath = other.iconPath;
    gamePath = other.gamePath;
    descriptionPath = other.descriptionPath;
    isNew = other.isNew;
    progress = other.progress;
    returnUrl = other.returnUrl;
    source = other.source;
    completed = other.completed;
    recommended = other.recommended;
    return *this;
}

LibraryIconData::~LibraryIconData() = default;

void LibraryIconData::setInfo(const DoubleJson& element) {
    const AppUtils& hub = *AppUtils::shared;
    spid = element.asInt64("", "id");
    const bool isEasy = hub.contentLevelEasy && element.asInt64("odl", "only_default_level") == 0;

    const std::string id = std::to_string(spid);
    const std::string stem = (isEasy ? kEasyLevelPrefix : kDefaultLevelPrefix) + id;
    // With id 42, the easy level and a texture side of 2048, this gives "/imgs-l256/c42i" and
    // "/imgs-l256/c42g2048". The description is "/imgs/c42n" at either level.
    iconPath = stem + 'i';
    gamePath = stem + 'g' + std::to_string(hub.maxTextureSide);
    descriptionPath = kDefaultLevelPrefix + id + 'n';
}

void LibraryIconData::load_spid(CachedPictures& pictures) {
    pictures.cache(false);
    const auto found = pictures.items.find(spid);
    // A picture that is not installed leaves `pid` and `progress` as they were.
    if (found == pictures.items.end()) return;
    pid = found->second.pid;
    progress = found->second.progress;
}
