// What the hub tells the server about this player, and what the server has configured.

#include <algorithm>

#include "App/services/ABTest.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/CachedTags.h"
#include "App/services/SettingKeys.h"
#include "App/services/SysHelper.h"
#include "App/services/Url.h"
#include "mod/core/FUtils.h"

Url AppUtils::getAPIUrl() {
    Url url(shared->apiBaseUrl + "/api/api.php");
    SysHelper::fillSysQuery(url);
    url.query["gdid"] = shared->deviceId;
    url.query["appver"] = SysHelper::getAppVersion();
    url.query["dbver"] = std::to_string(AppSettings::get<int64_t>(SettingKeys::databaseVersion));

    for (const std::string test : {ABTest::kRewardedHelp, ABTest::kContentLevel}) {
        std::string value, source;
        if (!ABTest::get(test).tryGetValue(value, source)) continue;
        url.query["ab_" + test + "_value"] = value;
        url.query["ab_" + test + "_source"] = source;
    }
    return url;
}

std::string AppUtils::getAPITagsParam() {
    CachedTags playerTags;
    playerTags.cache(false);
    std::vector<std::string> ids;
    for (const CachedTags::PlayerTag* tag : playerTags.tags) {
        if (tag->isShown()) ids.push_back(std::to_string(tag->tagid));
    }
    return FUtils::implode(ids, ",");
}

bool AppUtils::IsInterstitialOn(const std::string& placement) {
    const std::vector<std::string>& placements = shared->interstitialPlacements;
    if (placements.empty()) return placement == "game_completed" || placement == "game_back";
    return std::ranges::find(placements, placement) != placements.end();
}
