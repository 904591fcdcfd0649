#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "mod/core/FHeap.h"

/// The services of the app's Android side, and the hooks through which that side reaches the app.
/// Main thread only. A call that Java fails answers 0 or an empty text.
class FPlatformAndroid {
public:
    /// The Java class behind this class and FPlatform.
    static constexpr const char* kAppHelperClass = "com.FHelperUtils.AppHelper";

    /// The directories come without a closing "/".
    static std::string GetPathCache();
    static std::string GetPathDocuments();
    static std::string GetAppVersion();
    static std::string GetDeviceName();
    /// Seconds east of UTC.
    static int GetTimezoneOffset();
    /// The Android API level.
    static int GetOSAPIVer();

    static void ClearNotifications();
    /// Shows a local notification `seconds` from now; `extra` comes back when the player opens it.
    static void ScheduleNotification(int id, int64_t seconds, const std::string& title, const std::string& body,
                                     int badge, const std::string& extra);

    /// Opens a mail with the subject "Feedback".
    static void Feedback(const std::string& address, const std::string& body);
    static void OpenURL(const std::string& url);
    static void RateApp();
    /// Offers an encoded image to the share sheet.
    static void SharePicture(const FHeap<unsigned char>& bytes, const std::string& text);
    static void SharePictureFile(const std::string& path, const std::string& text);

    /// A date in the player's language, such as "Dec 26". Months and days count from 1.
    static std::string GetLocalizedDay(int year, int month, int day);
    /// The same with the year, such as "December 26, 2026".
    static std::string getLocalizedDayLong(int year, int month, int day);
    static std::string getLocalizedMonth(int month);
    /// 1 for Sunday to 7 for Saturday.
    static int getFirstDayOfWeek();

    /// Logs an event with the second event logger.
    static void FBLogEvent(const std::string& name);
    static void SetUserId(const std::string& id);
    /// Logs an analytics event. The doubles arrive as floats.
    static void LogEvent(const std::string& name, const std::map<std::string, std::string>& strings,
                         const std::map<std::string, int64_t>& integers, const std::map<std::string, double>& doubles);

    // Inbound hooks, which the app defines. Each runs on the thread that called the native export.
    static void OnConsented();
    static void OnResetConsented();
    static void SetIsPad(bool pad, bool padLayout);
    static void SetBannerHeight(int height);
    static void OnNavigationUrl(const std::string& url);
    static void OnLowMemory();
};
