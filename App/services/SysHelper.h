#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace SQL {
class DateTime;
}

class FImage;
class Url;

/// What the app asks of the device, in the app's own terms; FPlatformAndroid carries it to the Android side.
/// Main thread only, the two file functions aside.
class SysHelper {
public:
    SysHelper() = delete;

    /// Gives the hub its cache and documents directories.
    static void initialize();

    /// Makes the file at `path` hold exactly these bytes.
    static bool fileWrite(const std::string& path, const void* data, int64_t length);
    /// Moves a file, replacing one that is in the way.
    static bool fileRename(const std::string& from, const std::string& to);

    static std::string getAppVersion();
    /// Sets the query keys that describe the device: "platform", "model", "tzso" and "sysver".
    static void fillSysQuery(Url& url);
    /// The date as the player's locale writes it.
    static std::string getLocalizedDay(const SQL::DateTime& date);

    /// Calls `onRegistered`, when set, as soon as notifications may be scheduled: on Android, at once.
    static void registerPushes(const std::function<void()>& onRegistered);
    static void localNotificationsClear();
    static void localNotificationSchedule(int id, int64_t delaySeconds, const std::string& title,
                                          const std::string& body, int badge);

    /// Opens a mail to the support address that names this device.
    static void feedback();
    static void openUrl(const std::string& url);
    static void showRate();
    /// Opens the tag dialog with the known tags to choose from. The answer comes as an AppInputTagEvent.
    static void InputTag();

    /// Logs an event with the second event logger.
    static void FBEvent(const std::string& name);
    static void setUserId(const std::string& id);

    /// Saves `image` as a PNG and hands it to the share sheet. Defined in App/share.
    static void shareImage(int64_t pid, const FImage& image, const std::string& source);
};
