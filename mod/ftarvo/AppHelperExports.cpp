// The native methods of the Java class com.FHelperUtils.AppHelper. Each acts at once, on the caller's thread.

#include <cmath>

#include "mod/engine/Director.h"
#include "mod/engine/Java.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/FPlatformAndroid.h"

namespace {

jint toWholePixels(float points) {
    // An inset of whole pixels comes back from its trip through points a hair too large as often as not.
    constexpr float kRoundingError = 0.001f;
    return static_cast<jint>(std::ceil(points * engine::Director::shared().contentScaleFactor() - kRoundingError));
}

}  // namespace

extern "C" {

JNIEXPORT void Java_com_FHelperUtils_AppHelper_OnConsented(JNIEnv*, jclass) {
    FPlatformAndroid::OnConsented();
}

JNIEXPORT void Java_com_FHelperUtils_AppHelper_OnResetConsented(JNIEnv*, jclass) {
    FPlatformAndroid::OnResetConsented();
}

JNIEXPORT void Java_com_FHelperUtils_AppHelper_SetScaleFactor(JNIEnv*, jclass, jfloat factor) {
    engine::Director::shared().setContentScaleFactor(factor);
}

JNIEXPORT void Java_com_FHelperUtils_AppHelper_SetIsPad(JNIEnv*, jclass, jboolean pad, jboolean padLayout) {
    FPlatformAndroid::SetIsPad(pad != 0, padLayout != 0);
}

JNIEXPORT void Java_com_FHelperUtils_AppHelper_nativeSetBannerHeight(JNIEnv*, jclass, jint height) {
    FPlatformAndroid::SetBannerHeight(height);
}

JNIEXPORT jintArray Java_com_FHelperUtils_AppHelper_GetSafeArea(JNIEnv* env, jclass) {
    const auto [left, bottom, right, top] = FPlatform::getSafeArea();
    return engine::java::newIntArray(
        env, {toWholePixels(left), toWholePixels(bottom), toWholePixels(right), toWholePixels(top)});
}

JNIEXPORT void Java_com_FHelperUtils_AppHelper_onNavigationUrl(JNIEnv* env, jclass, jstring url) {
    FPlatformAndroid::OnNavigationUrl(engine::java::toUtf8(env, url));
}

JNIEXPORT void Java_com_FHelperUtils_AppHelper_onTrimMemory(JNIEnv*, jclass) {
    FPlatformAndroid::OnLowMemory();
}

JNIEXPORT void Java_com_FHelperUtils_AppHelper_OnShouldReward(JNIEnv*, jclass) {
    engine::Director::shared().eventDispatcher().dispatch("appShouldReward");
}
}
