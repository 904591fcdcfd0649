// The library-load entry, and the native methods of the Java class com.rubitint.engine.Engine.

#include <algorithm>
#include <vector>

#include "mod/engine/AssetFiles.h"
#include "mod/engine/Director.h"
#include "mod/engine/HttpClient.h"
#include "mod/engine/Java.h"
#include "mod/engine/Lifecycle.h"

using namespace engine;

namespace {

// Turns four parallel Java arrays into one list of samples, where index i in each array describes
// the same touch. The four touch entries below share it and differ only in the phase they pass.
void forwardTouches(JNIEnv* env, TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys, jdoubleArray times) {
    // The shortest array decides, so no region read runs past an end, which would raise a Java
    // exception. With lengths 3, 3, 2 and 3, two samples are sent.
    const jsize count = std::min(
        {env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys), env->GetArrayLength(times)});
    std::vector<TouchSample> samples(count);
    for (jsize i = 0; i < count; ++i) {
        // Copied straight into the sample's fields, so there are no array elements to pin or
        // release afterwards.
        env->GetIntArrayRegion(ids, i, 1, &samples[i].id);
        env->GetFloatArrayRegion(xs, i, 1, &samples[i].x);
        env->GetFloatArrayRegion(ys, i, 1, &samples[i].y);
        env->GetDoubleArrayRegion(times, i, 1, &samples[i].time);
    }
    // Runs for empty arrays too, with an empty list.
    lifecycle::touches(phase, samples);
}

}  // namespace

extern "C" {

// The Java runtime calls this while it loads the library, before it can bind the native methods
// below. The virtual machine is stored first, so that it is already known when java::environment()
// is asked for this thread's environment.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    java::setVirtualMachine(vm);
    NativeStartHook(java::environment());
    // The runtime refuses to load a library that answers a JNI version it does not support.
    return JNI_VERSION_1_6;
}

// The runtime finds this function, and those after it, by a name built from the Java package,
// class and method. Renaming either side alone breaks the call when it is first made, not when the
// code is built.
JNIEXPORT void Java_com_rubitint_engine_Engine_setAssetFolder(JNIEnv* env, jclass, jstring folder) {
    setAssetFolder(java::toUtf8(env, folder));
}

JNIEXPORT void Java_com_rubitint_engine_Engine_routeHost(JNIEnv* env, jclass, jstring host, jstring address) {
    HttpClient::route(java::toUtf8(env, host), java::toUtf8(env, address));
}

JNIEXPORT jintArray Java_com_rubitint_engine_Engine_contextAttributes(JNIEnv* env, jclass) {
    const ContextAttributes wanted = lifecycle::contextAttributes();
    // Java receives bare integers and can tell them apart only by position, so this order of seven
    // is a contract with the Java side.
    return java::newIntArray(
        env, {wanted.red, wanted.green, wanted.blue, wanted.alpha, wanted.depth, wanted.stencil, wanted.samples});
}

// The result goes back to Java unchanged.
JNIEXPORT jboolean Java_com_rubitint_engine_Engine_surfaceCreated(JNIEnv*, jclass, jint width, jint height) {
    return lifecycle::surfaceCreated(width, height);
}

JNIEXPORT void Java_com_rubitint_engine_Engine_surfaceResized(JNIEnv*, jclass, jint width, jint height) {
    lifecycle::surfaceResized(width, height);
}

JNIEXPORT void Java_com_rubitint_engine_Engine_surfaceDestroyed(JNIEnv*, jclass) {
    lifecycle::surfaceDestroyed();
}

JNIEXPORT void Java_com_rubitint_engine_Engine_setSafeInsets(JNIEnv*, jclass, jfloat left, jfloat bottom, jfloat right,
                                                             jfloat top) {
    // Goes straight to the Director rather than through the lifecycle functions. The order is
    // left, bottom, right, top, the same as in the Java signature.
    Director::shared().setSafeInsets({left, bottom, right, top});
}

// `dt` and the answer both pass through unchanged; lifecycle::frame gives the boolean its meaning.
JNIEXPORT jboolean Java_com_rubitint_engine_Engine_frame(JNIEnv*, jclass, jfloat dt) {
    return lifecycle::frame(dt);
}

JNIEXPORT jfloat Java_com_rubitint_engine_Engine_frameInterval(JNIEnv*, jclass) {
    return Director::shared().frameInterval();
}

JNIEXPORT void Java_com_rubitint_engine_Engine_pause(JNIEnv*, jclass) {
    lifecycle::pause();
}

JNIEXPORT void Java_com_rubitint_engine_Engine_resume(JNIEnv*, jclass) {
    lifecycle::resume();
}

JNIEXPORT void Java_com_rubitint_engine_Engine_touchesBegan(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                                            jfloatArray ys, jdoubleArray times) {
    forwardTouches(env, TouchPhase::Began, ids, xs, ys, times);
}

JNIEXPORT void Java_com_rubitint_engine_Engine_touchesMoved(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                                            jfloatArray ys, jdoubleArray times) {
    forwardTouches(env, TouchPhase::Moved, ids, xs, ys, times);
}

JNIEXPORT void Java_com_rubitint_engine_Engine_touchesEnded(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                                            jfloatArray ys, jdoubleArray times) {
    forwardTouches(env, TouchPhase::Ended, ids, xs, ys, times);
}

JNIEXPORT void Java_com_rubitint_engine_Engine_touchesCancelled(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                                                jfloatArray ys, jdoubleArray times) {
    forwardTouches(env, TouchPhase::Cancelled, ids, xs, ys, times);
}
}
