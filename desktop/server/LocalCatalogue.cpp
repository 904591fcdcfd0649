/*
 * Works on the catalogue as text in and text out, and keeps nothing between calls. Parsing and
 * lookups throw Json::Exception on malformed input; the two public functions catch it and fall
 * back to the unchanged catalogue or an empty list.
 */
#include "desktop/server/LocalCatalogue.h"

#include <json/json.h>

#include <algorithm>
#include <ctime>
#include <sstream>

namespace {

constexpr int kDailyDays = 45;
constexpr Json::ArrayIndex kMaxRelated = 4;

Json::Value parse(const std::string& text) {
    Json::Value document;
    std::istringstream(text) >> document;
    return document;
}

std::string write(const Json::Value& document) {
    Json::StreamWriterBuilder settings;
    settings["indentation"] = "";
    return Json::writeString(settings, document);
}

std::string dateText(std::chrono::sys_days day) {
    const std::time_t time = std::chrono::system_clock::to_time_t(day);
    std::tm date{};
    char text[16];
    // gmtime_r fills the local `date`, so threads that ask at once share no buffer.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d", gmtime_r(&time, &date))};
}

/// The pictures that follow `spid` under the first of its tags.
Json::Value picturesLike(const Json::Value& catalogue, int64_t spid) {
    Json::Value related(Json::arrayValue);
    for (const Json::Value& tag : catalogue["tags"]) {
        const Json::Value& pictures = tag["pics"];
        for (Json::ArrayIndex i = 0; i < pictures.size(); ++i) {
            if (pictures[i]["id"].asInt64() != spid) continue;
            // The list holds at least the match here, so size - 1 cannot wrap. With five pictures
            // and the match at index 3, this takes 4, 0, 1 and 2, never the match itself.
            for (Json::ArrayIndex next = 1; next <= std::min(kMaxRelated, pictures.size() - 1); ++next) {
                related.append(pictures[(i + next) % pictures.size()]);
            }
            return related;
        }
    }
    return related;
}

}  // namespace

std::string withDailyPictures(const std::string& catalogue, std::chrono::sys_days today) try {
    Json::Value document = parse(catalogue);
    // A copy, because `document` changes in the loop. Missing members read as null, which counts
    // as empty and skips the loop.
    const Json::Value pictures = document["library"]["categories"][0]["pics"];
    for (int age = 0; age < kDailyDays && !pictures.empty(); ++age) {
        const std::chrono::sys_days day = today - std::chrono::days(age);
        // The day's number picks the picture, so a date keeps its picture while the list is
        // unchanged. With 10 pictures, day 20000 takes index 0 and day 19999 index 9.
        Json::Value picture = pictures[static_cast<Json::ArrayIndex>(day.time_since_epoch().count()) % pictures.size()];
        picture["day"] = dateText(day);
        document["library"]["daily"].append(picture);
    }
    return write(document);
} catch (const Json::Exception&) {
    return catalogue;
}

// Nothing for an unknown action, which the server answers with 400. Only "picture_completed" reads
// the catalogue.
std::optional<std::string> answerAction(const std::string& catalogue, const std::string& action, int64_t spid) {
    if (action != "main" && action != "picture_completed" && action != "picture_remove_recommendation") return {};
    Json::Value answer;
    try {
        answer["R"] = action == "picture_completed" ? picturesLike(parse(catalogue), spid) : Json::arrayValue;
    } catch (const Json::Exception&) {
        answer["R"] = Json::arrayValue;
    }
    return write(answer);
}
