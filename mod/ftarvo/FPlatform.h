#pragma once

#include <cstdint>
#include <string>

#include "mod/core/FVec.h"

class FAssert;

/// What the system asks of the device it runs on: safe area, memory, adverts, the clipboard, reports.
/// Main thread only, except OnAssert and logToCrash. A call that Java fails answers false.
class FPlatform {
public:
    /// The insets that keep content clear of notches and system bars, in points: left, bottom, right, top.
    static vec4_t<float> getSafeArea();
    /// The process's resident size in bytes, or 0 when it cannot be read.
    static int64_t getMemoryUsage();

    static void FBEventTutorialCompleted();
    static void FBEventLevelCompleted(int count);

    /// Offers the video file at `path` to the share sheet.
    static void shareVideo(const std::string& path, const std::string& text);
    static void CopyToClipboard(const std::string& text);

    static void showMediationDebugger();
    /// Hands the catalogue's advert settings to the advert layer.
    static void SetAdsConfig(const std::string& bannerUnit, const std::string& interstitialUnit,
                             const std::string& rewardedUnit, const std::string& bannerPosition, int bannerTopMargin,
                             int bannerBottomMargin, int interstitialTimeLimitI, int interstitialTimeLimitR,
                             bool privacyApplies, bool privacyOptOut);
    static void AdsBannerShow(bool show);
    /// Does nothing: Android places the banner by itself.
    static void AdsBannerUpdatePosition();
    static void AdsInterstitialEnable(bool enable);
    /// True when an advert is shown.
    static bool AdsInterstitialShow(const std::string& placement);
    static void AdsRewardedEnable(bool enable);
    static bool AdsRewardedIsReady();
    /// True when a video is shown. The reward follows later, as the custom event "appShouldReward".
    static bool AdsRewardedShow(const std::string& placement);

    /// Reports the assertion's code name to the Android side.
    static void OnAssert(const FAssert& assertion);
    /// Adds one line to the crash report.
    static void logToCrash(const std::string& text);
};
