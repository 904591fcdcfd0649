/*
 * Turns the list.json of a folder into tags and pictures, and those into the JSON that the server
 * and the app are given. Reading checks each entry by itself and then the entries against each
 * other, so a refused list throws and is never returned in part. The methods that build JSON check
 * nothing again: they rely on the ids and tag titles checked there, and on the order of both
 * lists, from which view orders and tag versions are counted.
 */
#include "tools/pictures/PictureList.h"

#include <algorithm>
#include <cstdio>

#include "mod/FEPlayer/FJson.h"
#include "tools/PackError.h"
#include "tools/PackFiles.h"

namespace {

constexpr int kAllLibraryCategory = 3;
constexpr int kActionAddTag = 1;
constexpr size_t kMaxRecommendations = 24;
constexpr int kDay = 24 * 60 * 60;

PictureList::Tag readTag(const Json::Value& entry, const std::string& listPath) {
    PictureList::Tag tag{FJson::get<int64_t>(entry, "id"), FJson::get<std::string>(entry, "tag"), 0};
    unsigned char r = 0, g = 0, b = 0;
    if (tag.id <= 0 || tag.title.empty() ||
        std::sscanf(FJson::get<std::string>(entry, "color").c_str(), "#%2hhx%2hhx%2hhx", &r, &g, &b) != 3) {
        throw PackError(listPath, R"(a tag needs a positive "id", a "tag" and a "color": )" + FJson::write(entry));
    }
    // "#ff8000" becomes 0xff0080ff. The unsigned suffix matters, since 0xff shifted by 24 does not
    // fit a signed int.
    tag.color = r | g << 8 | b << 16 | 0xffu << 24;
    return tag;
}

PictureList::Picture readPicture(const Json::Value& entry, const std::string& folder, const std::string& listPath) {
    PictureList::Picture picture;
    picture.id = FJson::get<int64_t>(entry, "id");
    const auto file = FJson::get<std::string>(entry, "file");
    if (picture.id <= 0 || file.empty()) {
        throw PackError(listPath, R"(a picture needs a positive "id" and a "file": )" + FJson::write(entry));
    }
    picture.path = folder + '/' + file;
    picture.description = FJson::get<std::string>(entry, "description");
    for (const Json::Value& tag : FJson::elements(entry, "tags")) picture.tags.insert(FJson::as<std::string>(tag));
    return picture;
}

// Tags and pictures have separate sets of ids, so tag 5 and picture 5 may coexist. Titles must
// match exactly, including case.
void checkConsistency(const PictureList& list, const std::string& listPath) {
    std::set<int64_t> tagIds, pictureIds;
    for (const PictureList::Tag& tag : list.tags) {
        if (!tagIds.insert(tag.id).second) throw PackError(listPath, "two tags have the id " + std::to_string(tag.id));
    }
    for (const PictureList::Picture& picture : list.pictures) {
        const std::string id = std::to_string(picture.id);
        if (!pictureIds.insert(picture.id).second) throw PackError(listPath, "two pictures have the id " + id);
        for (const std::string& title : picture.tags) {
            if (std::ranges::count(list.tags, title, &PictureList::Tag::title) == 0) {
                throw PackError(listPath, "picture " + id + " has the unknown tag \"" + title + '"');
            }
        }
    }
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result;
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

Json::Value notifications() {
    Json::Value result;
    const auto add = [&result](const char* list, int days, const char* title, const char* body) {
        // The member starts as null and becomes an array with the first append, so the entries
        // keep the order of the calls below. Four days give an interval of 345600 seconds.
        result[list].append(object({{"interval", days * kDay}, {"title", title}, {"body", body}}));
    };
    add("unfinished", 1, "Nearly there", "Your picture is waiting for its last colours.");
    add("unfinished", 4, "A quiet minute?", "Pick up your picture where you left it.");
    add("default", 1, "Today's picture is here", "Rub it into colour.");
    add("default", 7, "A week of new pictures", "Come and see which one is yours.");
    return result;
}

}  // namespace

PictureList PictureList::read(const std::string& folder) {
    const std::string listPath = folder + "/list.json";
    Json::Value document;
    std::string error;
    if (!FJson::parse(readFile(listPath), document, &error)) throw PackError(listPath, error);

    PictureList list;
    for (const Json::Value& entry : FJson::elements(document, "tags")) list.tags.push_back(readTag(entry, listPath));
    for (const Json::Value& entry : FJson::elements(document, "pictures")) {
        list.pictures.push_back(readPicture(entry, folder, listPath));
    }
    checkConsistency(list, listPath);
    return list;
}

Json::Value PictureList::catalogue() const {
    const auto element = [this](const Picture& picture) {
        // Counts down by position: of three pictures the first gets 3 and the last 1. The argument
        // must be a reference into the pictures vector itself, since the pointer difference means
        // nothing for a copy.
        const int64_t viewOrder = pictures.data() + pictures.size() - &picture;
        return object({{"id", picture.id}, {"vieworder", viewOrder}});
    };

    Json::Value root;
    Json::Value& all = root["library"]["categories"].append(object({{"cid", kAllLibraryCategory}}))["pics"];
    for (const Picture& picture : pictures) {
        all.append(element(picture));
        // Takes pictures from the front of the list until the limit: 30 pictures leave view orders
        // 30 to 7 here.
        if (root["GR"].size() < kMaxRecommendations) root["GR"].append(element(picture));
    }
    for (const Tag& tag : tags) {
        // A tag that no picture has still gets its entry, which keeps the length of this array
        // equal to the number of tags handled so far. The change number below is read from it.
        Json::Value& tagged = root["tags"].append(object({{"id", tag.id}}))["pics"];
        for (const Picture& picture : pictures) {
            if (picture.tags.contains(tag.title)) tagged.append(element(picture));
        }
        root["library"]["suggestion_tags"].append(object({{"id", tag.id}, {"tag", tag.title}, {"color", tag.color}}));
        // The tag catalogue's version is its length, so an app that shipped with fewer tags is told the later ones.
        const Json::ArrayIndex change = root["tags"].size();
        // The first tag is change 1, and the last has the same number as the "version" in
        // tagCatalogue(). New tags belong at the end of the list: one inserted earlier would shift
        // the numbers of all tags after it.
        root["PTG"].append(object({{"c", change}, {"a", kActionAddTag}, {"id", tag.id}, {"t", tag.title}}));
    }
    root["notifications"] = notifications();
    return root;
}

Json::Value PictureList::tagCatalogue() const {
    Json::Value root = object({{"version", tags.size()}});
    for (const Tag& tag : tags) root["tags"].append(object({{"id", tag.id}, {"tag", tag.title}}));
    return root;
}

Json::Value PictureList::descriptions() const {
    Json::Value root;
    // A picture without a description is listed too, with only its "pid".
    for (const Picture& picture : pictures) root["pics"].append(picture.descriptionEntry());
    return root;
}
