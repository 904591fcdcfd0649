/*
 * Answers the app's platform requests, mostly by forwarding them by name to the Java helper
 * through callAppHelper, so each name and argument list must match a Java method. The safe area
 * comes from the Director, memory use from the proc file system, and crash lines go to
 * FCrashReport, all without the helper.
 */
#include "mod/ftarvo/FPlatform.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "mod/core/FAssert.h"
#include "mod/core/FFile.h"
#include "mod/core/FUtils.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/AppHelperCall.h"
#include "mod/ftarvo/FCrashReport.h"

vec4_t<float> FPlatform::getSafeArea() {
    const engine::Director& director = engine::Director::shared();
    const engine::Rect safe = director.safeArea();
    const engine::Size visible = director.visibleSize();
    // Turns a rectangle into margins. With 400 by 800 visible and a safe rectangle of 400 by 730
    // at (0, 30), the result is 0, 30, 0, 40.
    return {safe.x, safe.y, visible.width - safe.x - safe.width, visible.height - safe.y - safe.height};
}

int64_t FPlatform::getMemoryUsage() {
    constexpr size_t kResidentPagesField = 1;
    std::string text;
    std::vector<std::string> fields;
    if (FFile::file_read("/proc/self/statm", text)) FUtils::splitByAny(text, " \t\r\n", fields);
    // An unreadable file leaves the list empty, so this check covers that case as well as a short
    // line.
    if (fields.size() <= kResidentPagesField) return 0;
    // The field counts pages, not bytes: 1200 pages of 4096 bytes give 4915200.
    return std::strtoll(fields[kResidentPagesField].c_str(), nullptr, 10) * sysconf(_SC_PAGESIZE);
}

void FPlatform::FBEventTutorialCompleted() {
    callAppHelper("FBEventTutorialCompleted");
}

void FPlatform::FBEventLevelCompleted(int count) {
    callAppHelper("FBEventLevelCompleted", count);
}

void FPlatform::shareVideo(const std::string& path, const std::string& text) {
    callAppHelper("shareVideo", path, text);
}

void FPlatform::CopyToClipboard(const std::string& text) {
    callAppHelper("CopyToClipboard", text);
}

void FPlatform::showMediationDebugger() {
    callAppHelper("showMediationDebugger");
}

void FPlatform::SetAdsConfig(const std::string& bannerUnit, const std::string& interstitialUnit,
                             const std::string& rewardedUnit, const std::string& bannerPosition, int bannerTopMargin,
                             int bannerBottomMargin, int interstitialTimeLimitI, int interstitialTimeLimitR,
                             bool privacyApplies, bool privacyOptOut) {
    // Arguments travel by position. The margins and the time limits are four ints in a row, so
    // swapping two of them would still compile.
    callAppHelper("setAdsConfig", bannerUnit, interstitialUnit, rewardedUnit, bannerPosition, bannerTopMargin,
                  bannerBottomMargin, interstitialTimeLimitI, interstitialTimeLimitR, privacyApplies, privacyOptOut);
}

void FPlatform::AdsBannerShow(bool show) {
    callAppHelper("AdsBannerShow", show);
}

void FPlatform::AdsBannerUpdatePosition() {}

void FPlatform::AdsInterstitialEnable(bool enable) {
    callAppHelper("AdsInterstitialEnable", enable);
}

bool FPlatform::AdsInterstitialShow(const std::string& placement) {
    return callAppHelper<bool>("AdsInterstitialShow", placement);
}

void FPlatform::AdsRewardedEnable(bool enable) {
    callAppHelper("AdsRewardedEnable", enable);
}

bool FPlatform::AdsRewardedIsReady() {
    return callAppHelper<bool>("AdsRewardedIsReady");
}

bool FPlatform::AdsRewardedShow(const std::string& placement) {
    return callAppHelper<bool>("AdsRewardedShow", placement);
}

void FPlatform::OnAssert(const FAssert& assertion) {
    callAppHelper("OnAssert", assertion.getCodeName());
}

// Makes no Java call, and FCrashReport does its own locking, which is why threads other than the
// main one may use it.
void FPlatform::logToCrash(const std::string& text) {
    FCrashReport::shared().Log(text);
}
