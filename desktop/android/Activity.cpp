/*
 * The host's events become calls of static Java methods, and what Java throws comes back as a
 * HostError. The constructor starts the VM with the settings as system properties, looks up the
 * classes and then starts the Java side; the later calls rely on those class references. No Java
 * method lies beneath the main thread to free local references when it returns, so methods that
 * create them open a LocalScope.
 */
#include "desktop/android/Activity.h"

#include <malloc.h>

#include "desktop/android/HostError.h"

namespace {

// Properties must be among the options that the VM is created with, so they are added to a copy of
// the machine settings before `_java` is made. A cache folder of "/tmp/c" becomes
// "-Drubitint.cache=/tmp/c". An empty setting is still passed, as "-Drubitint.journal=".
JavaMachine::Settings withHostProperties(const ActivitySettings& settings) {
    JavaMachine::Settings machine = settings.machine;
    const auto set = [&](const std::string& name, const std::string& value) {
        machine.options.push_back("-Drubitint." + name + "=" + value);
    };
    set("library", settings.library);
    set("assets", settings.assetFolder);
    set("documents", settings.documentsFolder);
    set("cache", settings.cacheFolder);
    set("share", settings.shareFolder);
    set("journal", settings.journalFile);
    set("device", settings.deviceClass);
    set("version", RUBITINT_VERSION);
    return machine;
}

/// Android's allocator returns a large block to the system when it is freed. This one would learn from the first
/// decoded picture to keep such blocks, and the process would never shrink again.
void returnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 2 << 20;
    // Setting a threshold by hand also stops glibc from adjusting it. Blocks from 2 MiB up get a
    // mapping of their own, which free() gives straight back.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Free memory at the top of the heap goes back once it exceeds 4 MiB.
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

// `touches` looks the name up with one signature for all four actions. Cancel leaves the switch
// for the last line, so every path returns a name.
const char* entryFor(TouchAction action) {
    switch (action) {
        case TouchAction::Begin: return "touchesBegan";
        case TouchAction::Move: return "touchesMoved";
        case TouchAction::End: return "touchesEnded";
        case TouchAction::Cancel: break;
    }
    return "touchesCancelled";
}

}  // namespace

// Leaves the documents, cache and share folders empty for the caller to fill in, and does not
// check that the files exist.
ActivitySettings ActivitySettings::installedIn(const std::string& root) {
    ActivitySettings settings;
    settings.machine.classPath = {root + "/share/rubitint.jar"};
    settings.library = root + "/lib/librubitint.so";
    settings.assetFolder = root + "/share/assets";
    return settings;
}

// `_java` is declared first in the class, so the VM runs before the classes are looked up through
// it.
Activity::Activity(const ActivitySettings& settings)
    : _java(withHostProperties(settings)),
      _engine(_java.findClass("com/rubitint/engine/Engine")),
      _appHelper(_java.findClass("com/FHelperUtils/AppHelper")),
      _mainThread(_java.findClass("com/rubitint/desktop/MainThread")) {
    returnLargeBlocksWhenFreed();
    _java.call(_java.findClass("com/rubitint/desktop/Host"), "start", "()V");
}

SurfaceFormat Activity::surfaceFormat() {
    const JavaMachine::LocalScope scope(_java);
    // In the order of SurfaceFormat's fields, from red to samples. This copy is still there when
    // the scope releases the Java array.
    jint bits[7];
    _java.env()->GetIntArrayRegion(_java.call<jintArray>(_engine, "contextAttributes", "()[I"), 0, std::size(bits),
                                   bits);
    return {bits[0], bits[1], bits[2], bits[3], bits[4], bits[5], bits[6]};
}

void Activity::describeScreen(float scale, bool tablet) {
    _java.call(_appHelper, "SetScaleFactor", "(F)V", scale);
    _java.call(_appHelper, "SetIsPad", "(ZZ)V", tablet, tablet);
}

void Activity::setSafeInsets(float left, float bottom, float right, float top) {
    _java.call(_engine, "setSafeInsets", "(FFFF)V", left, bottom, right, top);
}

void Activity::reportConsent(bool consented) {
    _java.call(_appHelper, consented ? "OnConsented" : "OnResetConsented", "()V");
}

void Activity::reportLowMemory() {
    _java.call(_appHelper, "onTrimMemory", "()V");
}

void Activity::routeHost(const std::string& host, const std::string& address) {
    const JavaMachine::LocalScope scope(_java);
    _java.call(_engine, "routeHost", "(Ljava/lang/String;Ljava/lang/String;)V", _java.env()->NewStringUTF(host.c_str()),
               _java.env()->NewStringUTF(address.c_str()));
}

void Activity::surfaceCreated(int width, int height) {
    // A refusal comes as false and an exception as a HostError from `call`, so the caller sees one
    // type for both.
    if (!_java.call<bool>(_engine, "surfaceCreated", "(II)Z", width, height)) {
        throw HostError("the game did not launch");
    }
}

void Activity::surfaceResized(int width, int height) {
    _java.call(_engine, "surfaceResized", "(II)V", width, height);
}

void Activity::surfaceDestroyed() {
    _java.call(_engine, "surfaceDestroyed", "()V");
}

bool Activity::frame(float dt) {
    // Posted work goes first, so this frame sees its effects. If it throws, the frame is not run.
    _java.call(_mainThread, "runPosted", "()V");
    return _java.call<bool>(_engine, "frame", "(F)Z", dt);
}

float Activity::frameInterval() {
    return _java.call<float>(_engine, "frameInterval", "()F");
}

void Activity::pause() {
    _java.call(_engine, "pause", "()V");
}

void Activity::resume() {
    _java.call(_engine, "resume", "()V");
}

// Java gets four parallel arrays, in which entry i belongs to finger i. Two fingers at 1.5 s give
// two ids, two xs, two ys and the times {1.5, 1.5}.
void Activity::touches(TouchAction action, std::span<const TouchPoint> points, double time) {
    const JavaMachine::LocalScope scope(_java);
    JNIEnv* env = _java.env();
    const auto count = static_cast<jsize>(points.size());
    jintArray ids = env->NewIntArray(count);
    jfloatArray xs = env->NewFloatArray(count);
    jfloatArray ys = env->NewFloatArray(count);
    jdoubleArray times = env->NewDoubleArray(count);
    for (jsize i = 0; i < count; ++i) {
        env->SetIntArrayRegion(ids, i, 1, &points[i].id);
        env->SetFloatArrayRegion(xs, i, 1, &points[i].x);
        env->SetFloatArrayRegion(ys, i, 1, &points[i].y);
        env->SetDoubleArrayRegion(times, i, 1, &time);
    }
    _java.call(_engine, entryFor(action), "([I[F[F[D)V", ids, xs, ys, times);
}
