/*
 * Applies the parts of a downloaded document to the running app. applyRemoteConfig handles adverts
 * and notifications; applyCatalogueNews handles recommendations, tag changes and A/B tests.
 * Results go into AppUtils::shared, the platform layer or ABTest. Placement chances, tag actions
 * and test values that the code does not know are reported and skipped, so one bad entry does not
 * stop the rest.
 */
#include "App/library/RemoteConfig.h"

#include <algorithm>
#include <initializer_list>

#include "App/library/Catalogue.h"
#include "App/services/ABTest.h"
#include "App/services/AppUtils.h"
#include "App/services/DoubleJsonRoot.h"
#include "mod/ftarvo/FPlatform.h"

namespace {

constexpr char kNewsSource[] = "void LibraryScene::_updateMainDownload(TaskManager::Task &, TaskManager::Task::State)";
enum NewsReport {
    TagAlreadyKnown = 1628,
    TagNotKnown = 1637,
    UnknownTagAction = 1644,
    UnknownRewardedHelp = 1667,
    UnknownContentLevel = 1682,
};

enum TagAction { AddTag = 1, RemoveTag = 2 };
enum PlacementChance { Never = 0, Always = 100 };

constexpr int kDefaultTimeLimitI = 30;
constexpr int kDefaultTimeLimitR = 5;

// A 0 selects the fallback, so the server cannot set a limit of 0: with a fallback of 30, 0
// becomes 30 and 45 stays 45.
int intOr(int64_t value, int fallback) {
    return value == 0 ? fallback : static_cast<int>(value);
}

void applyAdvertLayout(const DoubleJson& android) {
    AppUtils& hub = *AppUtils::shared;
    hub.bannerPosition = android.asString("bp", "banner_position");
    hub.bannerAddTop = static_cast<int>(android.asInt64("bat", "banner_add_top"));
    hub.bannerAddBottom = static_cast<int>(android.asInt64("bab", "banner_add_bottom"));

    // The list is rebuilt from scratch, or placements of an earlier config would stay active and
    // repeated ones would pile up.
    hub.interstitialPlacements.clear();
    for (const DoubleJson& placement : android.asArray("intp", "interstitial_placements")) {
        // Chances are all or nothing. A value between, such as 50, is reported and the placement
        // stays off.
        switch (placement.asInt64("c", "chance")) {
            case Never: break;
            case Always: hub.interstitialPlacements.push_back(placement.asString("n", "name")); break;
            default: AppUtils::internalError("_applyConfig.interstitial_placements", 0);
        }
    }
}

// Reads the banner fields back from the hub, so applyAdvertLayout must have run first. The unit
// ids depend on whether the device is a pad.
void configureAdvertLayer(const DoubleJson& android, const DoubleJson& ads) {
    const AppUtils& hub = *AppUtils::shared;
    const DoubleJson units = ads.asObject("", hub.isPad ? "pad" : "phone");
    FPlatform::SetAdsConfig(units.asString("", "banner_adunit"), units.asString("", "interstitial_adunit"),
                            units.asString("", "rewarded_adunit"), hub.bannerPosition, hub.bannerAddTop,
                            hub.bannerAddBottom,
                            intOr(android.asInt64("istli", "interstitial_stl_interstitial"), kDefaultTimeLimitI),
                            intOr(ads.asInt64("istlr", "interstitialShowTimeLimitR"), kDefaultTimeLimitR),
                            ads.asInt64("", "isCCPAApply") != 0, ads.asInt64("", "isCCPAOptOut") != 0);
}

void applyTagChange(FObjectsHeap<TagsDB::Tag>& tags, const DoubleJson& change) {
    const int64_t id = change.asInt64("id", "");
    const std::string title = change.asString("t", "");
    // Both id and title must match. A known id with another title counts as a different tag, for
    // adding as well as for removing.
    const auto known = std::ranges::find_if(tags, [&](const auto* tag) { return tag->id == id && tag->tag == title; });
    switch (change.asInt64("a", "")) {
        case AddTag:
            if (known != tags.end()) return AppUtils::internalError(kNewsSource, TagAlreadyKnown);
            tags.add(new TagsDB::Tag(id, title));
            break;
        case RemoveTag:
            if (known == tags.end()) return AppUtils::internalError(kNewsSource, TagNotKnown);
            tags.remove(known - tags.begin());
            break;
        default: AppUtils::internalError(kNewsSource, UnknownTagAction);
    }
}

void applyTagChanges(const DoubleJson& changes) {
    TagsDB& tagsDB = AppUtils::shared->tagsDB;
    // Taken once, before the loop raises the version, so that the order of the changes does not
    // matter. From version 10, changes numbered 12 and 11 are both applied and the version ends at
    // 12; compared with the live version, 11 would be skipped.
    const int64_t applied = tagsDB.version;
    for (const DoubleJson& change : changes) {
        const int64_t number = change.asInt64("c", "");
        if (number <= applied) continue;
        // Raised before the change is applied, and so also for a change that is then reported as
        // an error: it is not tried again with the next download.
        tagsDB.version = std::max(tagsDB.version, number);
        applyTagChange(tagsDB.tags, change);
    }
    tagsDB.save();
}

/// The server names one of `variants`, with "force_" in front to overrule a test that is already decided.
void applyABValue(const DoubleJson& values, const char* test, std::initializer_list<std::string> variants,
                  NewsReport unknownValue) {
    const std::string value = values.asString("", test);
    // The server has no say in this test, so its current variant stays.
    if (value.empty()) return;
    for (const std::string& variant : variants) {
        // For the variant "on", the value "force_on" sets "on" with force and plain "on" sets it
        // without. The first match returns, so the report below is reached just for a value that
        // fits no variant.
        const bool force = value == "force_" + variant;
        if (force || value == variant) return ABTest::get(test).set(variant, force, "server_config");
    }
    AppUtils::internalError(kNewsSource, unknownValue);
}

}  // namespace

void applyRemoteConfig(const DoubleJson& content) {
    const DoubleJson android = Catalogue::settings(content).asObject("A", "android");
    // The layout goes first because configureAdvertLayer passes on the banner position and offsets
    // stored by it.
    applyAdvertLayout(android);
    AppUtils::scheduleLocalNotifications(content.asObject("N", "notifications"), true);
    configureAdvertLayer(android, content.asObject("", "ads2").asObject("", "android"));
}

void applyCatalogueNews(const DoubleJson& content) {
    // The recommendations are replaced as a whole, unlike the tags, which are changed step by
    // step.
    AppUtils::shared->recommendations->baseDocument = content.asArray("R", "recommendations").getMerged();
    applyTagChanges(content.asArray("PTG", ""));

    const DoubleJson values = Catalogue::settings(content).asObject("AB", "abtests");
    applyABValue(values, ABTest::kRewardedHelp, {"on", "off"}, UnknownRewardedHelp);
    applyABValue(values, ABTest::kContentLevel, {"default", "easy"}, UnknownContentLevel);
}
