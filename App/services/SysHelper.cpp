/*
 * Passes the app's requests to the Android side, mostly as a single call to FPlatformAndroid, and
 * adds the app's own data where a call needs it, such as the device id or the known tags. The tag
 * dialog is reached through static Java calls instead. initialize() has to come before any code
 * that builds a path from the hub's directories, because it fills them in.
 */
#include "App/services/SysHelper.h"

#include "App/services/AppUtils.h"
#include "App/services/BuildSettings.h"
#include "App/services/Url.h"
#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"
#include "mod/core/FUtils.h"
#include "mod/engine/Java.h"
#include "mod/ftarvo/FPlatformAndroid.h"
#include "mod/sql/DateTime.h"

namespace {

constexpr char kTagDialogClass[] = "q3z.TagInputDialog";
constexpr char kLocalNotificationExtra[] = "t=ln";
constexpr char kFeedbackBody[] =
    "\n\n\n\n----------------------------------------------------------\n"
    "Please, do not remove the text below\ngdid:{GDID}\n\n";

}  // namespace

void SysHelper::initialize() {
    // Paths are made by appending a file name straight to these strings, so both are first brought
    // into directory form.
    AppUtils::shared->cacheDirectory = FFileUtils::asDirectory(FPlatformAndroid::GetPathCache(), true);
    AppUtils::shared->documentsDirectory = FFileUtils::asDirectory(FPlatformAndroid::GetPathDocuments(), true);
}

bool SysHelper::fileWrite(const std::string& path, const void* data, int64_t length) {
    return FFile::file_write(path, data, length);
}

bool SysHelper::fileRename(const std::string& from, const std::string& to) {
    return FFileUtils::rename(from, to);
}

std::string SysHelper::getAppVersion() {
    return FPlatformAndroid::GetAppVersion();
}

void SysHelper::fillSysQuery(Url& url) {
    url.query["platform"] = "android";
    url.query["model"] = FPlatformAndroid::GetDeviceName();
    url.query["tzso"] = std::to_string(FPlatformAndroid::GetTimezoneOffset());
    url.query["sysver"] = std::to_string(FPlatformAndroid::GetOSAPIVer());
}

std::string SysHelper::getLocalizedDay(const SQL::DateTime& date) {
    // The month goes out one higher than DateTime gives it: a 0 is passed as 1.
    return FPlatformAndroid::GetLocalizedDay(date.year(), date.month() + 1, date.day());
}

void SysHelper::registerPushes(const std::function<void()>& onRegistered) {
    // The callback runs before this function returns, so the caller must be ready for it. An empty
    // std::function is skipped, since calling one throws.
    if (onRegistered) onRegistered();
}

void SysHelper::localNotificationsClear() {
    FPlatformAndroid::ClearNotifications();
}

void SysHelper::localNotificationSchedule(int id, int64_t delaySeconds, const std::string& title,
                                          const std::string& body, int badge) {
    FPlatformAndroid::ScheduleNotification(id, delaySeconds, title, body, badge, kLocalNotificationExtra);
}

void SysHelper::feedback() {
    // The placeholder in the body is replaced at each call, so the mail carries the device id that
    // the hub holds at that moment.
    FPlatformAndroid::Feedback(BuildSettings::supportAddress,
                               FUtils::str_replace(kFeedbackBody, "{GDID}", AppUtils::shared->deviceId));
}

void SysHelper::openUrl(const std::string& url) {
    FPlatformAndroid::OpenURL(url);
}

void SysHelper::showRate() {
    FPlatformAndroid::RateApp();
}

// The entries are handed over one by one, and the dialog is opened last, when its list is
// complete. The zero is written as int64_t so that both AddTag calls pass the same argument types;
// a plain 0 would be an int.
void SysHelper::InputTag() {
    // The dialog expects every list to open with this empty entry.
    engine::java::callStatic(kTagDialogClass, "AddTag", int64_t{0}, std::string());
    for (const TagsDB::Tag* tag : AppUtils::shared->tagsDB.tags) {
        engine::java::callStatic(kTagDialogClass, "AddTag", tag->id, tag->tag);
    }
    engine::java::callStatic(kTagDialogClass, "InputDialog");
}

void SysHelper::FBEvent(const std::string& name) {
    FPlatformAndroid::FBLogEvent(name);
}

void SysHelper::setUserId(const std::string& id) {
    FPlatformAndroid::SetUserId(id);
}
