package com.FHelperUtils;

import static com.rubitint.desktop.Journal.record;

import android.os.Bundle;
import com.rubitint.desktop.Host;
import com.rubitint.desktop.LocalizedDates;
import com.rubitint.desktop.MainThread;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.TimeZone;

/**
 * The services that the library asks of the app's Android side, on a desktop. Every call goes to the journal;
 * analytics, notifications and rating go nowhere else. The library fixes the names and the signatures.
 */
public final class AppHelper {
    /** The Android release that this side stands for. */
    private static final int API_LEVEL = 33;

    private AppHelper() {}

    // Into the library. Main thread only.

    public static native void OnConsented();

    public static native void OnResetConsented();

    /** Pixels to a point. */
    public static native void SetScaleFactor(float factor);

    public static native void SetIsPad(boolean pad, boolean padLayout);

    public static native void nativeSetBannerHeight(int height);

    /** The insets in pixels: left, bottom, right, top. */
    public static native int[] GetSafeArea();

    public static native void onNavigationUrl(String url);

    public static native void onTrimMemory();

    public static native void OnShouldReward();

    // The device.

    public static String getPathCache() {
        record("getPathCache");
        return Host.cacheFolder();
    }

    public static String getPathDocuments() {
        record("getPathDocuments");
        return Host.documentsFolder();
    }

    public static String getAppVersion() {
        record("getAppVersion");
        return Host.version();
    }

    public static String getDeviceName() {
        record("getDeviceName");
        return System.getProperty("os.name") + " desktop";
    }

    /** Seconds east of UTC. */
    public static int getTimezoneOffset() {
        record("getTimezoneOffset");
        return TimeZone.getDefault().getOffset(System.currentTimeMillis()) / 1000;
    }

    public static int getOSAPIVer() {
        record("getOSAPIVer");
        return API_LEVEL;
    }

    public static String getLocalizedDay(int year, int month, int day) {
        record("getLocalizedDay", year, month, day);
        return LocalizedDates.shortDay(year, month, day);
    }

    public static String getLocalizedDayLong(int year, int month, int day) {
        record("getLocalizedDayLong", year, month, day);
        return LocalizedDates.longDay(year, month, day);
    }

    public static String getLocalizedMonth(int month) {
        record("getLocalizedMonth", month);
        return LocalizedDates.month(month);
    }

    public static int getFirstDayOfWeek() {
        record("getFirstDayOfWeek");
        return LocalizedDates.firstDayOfWeek();
    }

    // Other programs.

    public static void CopyToClipboard(String text) {
        record("CopyToClipboard", text);
        Host.device().copyToClipboard(text);
    }

    public static void openUrl(String url) {
        record("openUrl", url);
        Host.device().openWebPage(url);
    }

    public static void feedback(String address, String subject, String body) {
        record("feedback", address, subject, body);
        Host.device().composeMail(address, subject, body);
    }

    public static void sharePicture(String path, String text) {
        record("sharePicture", path, text);
        Host.device().share(new File(path), text);
    }

    public static void sharePicture(byte[] png, String text) throws IOException {
        record("sharePicture", png, text);
        File file = new File(Host.cacheFolder(), "Rubitint.png");
        Files.write(file.toPath(), png);
        Host.device().share(file, text);
    }

    public static void shareVideo(String path, String text) {
        record("shareVideo", path, text);
        Host.device().share(new File(path), text);
    }

    public static void rateApp() {
        record("rateApp");
    }

    public static void clearNotifications() {
        record("clearNotifications");
    }

    public static void scheduleNotification(
        int id, String title, String body, long delayMilliseconds, String extra, int badge) {
        record("scheduleNotification", id, title, body, delayMilliseconds, extra, badge);
    }

    // Adverts.

    public static void setAdsConfig(String bannerUnit, String interstitialUnit, String rewardedUnit,
        String bannerPosition, int bannerTopMargin, int bannerBottomMargin, int interstitialTimeLimitI,
        int interstitialTimeLimitR, boolean privacyApplies, boolean privacyOptOut) {
        record("setAdsConfig", bannerUnit, interstitialUnit, rewardedUnit, bannerPosition, bannerTopMargin,
            bannerBottomMargin, interstitialTimeLimitI, interstitialTimeLimitR, privacyApplies, privacyOptOut);
    }

    public static void showMediationDebugger() {
        record("showMediationDebugger");
    }

    public static void AdsBannerShow(boolean show) {
        record("AdsBannerShow", show);
    }

    public static void AdsInterstitialEnable(boolean enable) {
        record("AdsInterstitialEnable", enable);
    }

    public static boolean AdsInterstitialShow(String placement) {
        record("AdsInterstitialShow", placement);
        return Host.device().showInterstitial();
    }

    public static void AdsRewardedEnable(boolean enable) {
        record("AdsRewardedEnable", enable);
    }

    public static boolean AdsRewardedIsReady() {
        record("AdsRewardedIsReady");
        return Host.device().isRewardedVideoReady();
    }

    public static boolean AdsRewardedShow(String placement) {
        record("AdsRewardedShow", placement);
        boolean shown = Host.device().isRewardedVideoReady();
        if (shown) {
            MainThread.post(AppHelper::OnShouldReward);
        }
        return shown;
    }

    // Analytics and reports.

    public static void setUserId(String id) {
        record("setUserId", id);
    }

    public static void logEvent(String name, Bundle parameters, boolean flag) {
        record("logEvent", name, parameters, flag);
    }

    public static void fbLogEvent(String name) {
        record("fbLogEvent", name);
    }

    public static void FBEventTutorialCompleted() {
        record("FBEventTutorialCompleted");
    }

    public static void FBEventLevelCompleted(int count) {
        record("FBEventLevelCompleted", count);
    }

    /** Any thread. */
    public static void OnAssert(String codeName) {
        record("OnAssert", codeName);
        System.err.println("rubitint: assertion " + codeName);
    }
}
