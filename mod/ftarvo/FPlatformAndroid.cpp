/*
 * Forwards the app's requests to the Java helper class. Most methods are a single callAppHelper
 * call whose name and argument order must match the Java side. LogEvent talks to JNI directly
 * instead, because it has to build a Bundle from three maps: it finds the methods, creates the
 * Bundle, fills it and passes it on. On the way it records its progress in FCrashReport.
 */
#include "mod/ftarvo/FPlatformAndroid.h"

#include <algorithm>
#include <limits>

#include "mod/core/FUtils.h"
#include "mod/ftarvo/AppHelperCall.h"
#include "mod/ftarvo/FCrashReport.h"

namespace java = engine::java;

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
/// Delays come from the server. A longer one would overflow, and be due at once.
constexpr int64_t kLongestDelaySeconds = std::numeric_limits<int64_t>::max() / kMillisecondsPerSecond;
// Dotted, like kAppHelperClass, since java::findClass is given both. The JNI signatures below
// spell the same class with slashes.
constexpr char kBundleClass[] = "android.os.Bundle";

/// Leaves a trace by which a crash inside LogEvent can be placed.
void markLogEventStep(std::string step) {
    // The key is the same each time, so a step replaces the one before and the value names the
    // last step reached.
    FCrashReport::shared().SetCustomKey("LogEvent", std::move(step));
}

/// The Java methods that sending an event takes.
struct EventMethods {
    /// False, with the crash-report key "LogEvent.error" naming the method, when one is missing.
    bool find(JNIEnv* env) {
        const auto ofBundle = [env](const char* name, const char* signature) {
            return java::findMethod(env, kBundleClass, name, signature);
        };
        // Each id is stored before it is tested, and && stops at the first missing method. That
        // one is named in the report, and the ids after it stay null.
        return require(init = ofBundle("<init>", "()V"), "Bundle.init") &&
               require(putString = ofBundle("putString", "(Ljava/lang/String;Ljava/lang/String;)V"),
                       "Bundle.putString") &&
               require(putLong = ofBundle("putLong", "(Ljava/lang/String;J)V"), "Bundle.putLong") &&
               require(putFloat = ofBundle("putFloat", "(Ljava/lang/String;F)V"), "Bundle.putFloat") &&
               require(logEvent = java::findStaticMethod(env, FPlatformAndroid::kAppHelperClass, "logEvent",
                                                         "(Ljava/lang/String;Landroid/os/Bundle;Z)V"),
                       "logEvent");
    }

    static bool require(jmethodID method, const char* name) {
        if (!method) FCrashReport::shared().SetCustomKey("LogEvent.error", name);
        return method != nullptr;
    }

    jmethodID init = nullptr;
    jmethodID putString = nullptr;
    jmethodID putLong = nullptr;
    jmethodID putFloat = nullptr;
    jmethodID logEvent = nullptr;
};

// `Value` must be the exact JNI type that the method's signature names, because the argument
// passes through C varargs, where nothing converts it. The callers therefore make a jlong or a
// jfloat first.
template <class Value>
void put(JNIEnv* env, jobject bundle, jmethodID method, const std::string& key, Value value) {
    // The temporary that owns the Java key lives to the end of this statement, so its reference
    // outlasts the call.
    env->CallVoidMethod(bundle, method, java::newString(env, key).get(), value);
    // JNI forbids most calls while an exception is pending. Clearing it here costs at most this
    // entry, and the next ones can still be added.
    java::clearException(env);
}

}  // namespace

std::string FPlatformAndroid::GetPathCache() {
    return callAppHelper<std::string>("getPathCache");
}

std::string FPlatformAndroid::GetPathDocuments() {
    return callAppHelper<std::string>("getPathDocuments");
}

std::string FPlatformAndroid::GetAppVersion() {
    return callAppHelper<std::string>("getAppVersion");
}

std::string FPlatformAndroid::GetDeviceName() {
    return callAppHelper<std::string>("getDeviceName");
}

int FPlatformAndroid::GetTimezoneOffset() {
    return callAppHelper<int>("getTimezoneOffset");
}

int FPlatformAndroid::GetOSAPIVer() {
    return callAppHelper<int>("getOSAPIVer");
}

void FPlatformAndroid::ClearNotifications() {
    callAppHelper("clearNotifications");
}

void FPlatformAndroid::ScheduleNotification(int id, int64_t seconds, const std::string& title, const std::string& body,
                                            int badge, const std::string& extra) {
    // 90 seconds become 90000 milliseconds. The cap of 9223372036854775 seconds applies before the
    // multiplication, so the product of a huge delay still fits.
    const int64_t delay = std::min(seconds, kLongestDelaySeconds) * kMillisecondsPerSecond;
    // The Java order differs from this method's: the delay follows the texts, and the badge comes
    // last.
    callAppHelper("scheduleNotification", id, title, body, delay, extra, badge);
}

void FPlatformAndroid::Feedback(const std::string& address, const std::string& body) {
    callAppHelper("feedback", address, "Feedback", body);
}

void FPlatformAndroid::OpenURL(const std::string& url) {
    callAppHelper("openUrl", url);
}

void FPlatformAndroid::RateApp() {
    callAppHelper("rateApp");
}

void FPlatformAndroid::SharePicture(const FHeap<unsigned char>& bytes, const std::string& text) {
    // Uses the same Java name as SharePictureFile. The first argument tells the two apart: bytes
    // here, a path there.
    callAppHelper("sharePicture", bytes.span(), text);
}

void FPlatformAndroid::SharePictureFile(const std::string& path, const std::string& text) {
    callAppHelper("sharePicture", path, text);
}

std::string FPlatformAndroid::GetLocalizedDay(int year, int month, int day) {
    return callAppHelper<std::string>("getLocalizedDay", year, month, day);
}

std::string FPlatformAndroid::getLocalizedDayLong(int year, int month, int day) {
    return callAppHelper<std::string>("getLocalizedDayLong", year, month, day);
}

std::string FPlatformAndroid::getLocalizedMonth(int month) {
    return callAppHelper<std::string>("getLocalizedMonth", month);
}

int FPlatformAndroid::getFirstDayOfWeek() {
    return callAppHelper<int>("getFirstDayOfWeek");
}

void FPlatformAndroid::FBLogEvent(const std::string& name) {
    callAppHelper("fbLogEvent", name);
}

void FPlatformAndroid::SetUserId(const std::string& id) {
    callAppHelper("setUserId", id);
}

void FPlatformAndroid::LogEvent(const std::string& name, const std::map<std::string, std::string>& strings,
                                const std::map<std::string, int64_t>& integers,
                                const std::map<std::string, double>& doubles) {
    markLogEventStep("started");
    JNIEnv* env = java::environment();
    EventMethods methods;
    // On this return the step stays "started", and for a missing method "LogEvent.error" says
    // which.
    if (!env || !methods.find(env)) return;
    markLogEventStep(string_format("env=%p", static_cast<void*>(env)));
    {
        // The enclosing block ends the bundle's life before "done" is marked, so a crash while it
        // is released still shows "Calling".
        const java::Local bundle(env, env->NewObject(java::findClass(env, kBundleClass), methods.init));
        if (java::clearException(env)) return;
        markLogEventStep("created");

        for (const auto& [key, text] : strings) {
            put(env, bundle.get(), methods.putString, key, java::newString(env, text).get());
        }
        for (const auto& [key, number] : integers) put(env, bundle.get(), methods.putLong, key, jlong{number});
        for (const auto& [key, number] : doubles) {
            // A float holds whole numbers exactly only up to 16777216; 16777217.0 arrives as
            // 16777216.
            put(env, bundle.get(), methods.putFloat, key, static_cast<jfloat>(number));
        }

        markLogEventStep("Calling");
        env->CallStaticVoidMethod(java::findClass(env, kAppHelperClass), methods.logEvent,
                                  java::newString(env, name).get(), bundle.get(), JNI_FALSE);
        // No exception is left pending for the caller's next JNI call. The step becomes "done"
        // even when the Java method threw.
        java::clearException(env);
    }
    markLogEventStep("done");
}
