// What the app does when the Android side calls. Each function runs on the caller's thread.

#include "App/services/AppInputTagEvent.h"
#include "App/services/AppUtils.h"
#include "App/services/ConsentLifeCycle.h"
#include "mod/engine/Director.h"
#include "mod/engine/Java.h"
#include "mod/ftarvo/FPlatformAndroid.h"

void FPlatformAndroid::OnConsented() {
    ConsentLifeCycle::instance.onConsented();
}

void FPlatformAndroid::OnResetConsented() {
    ConsentLifeCycle::instance.onResetConsented();
}

void FPlatformAndroid::SetIsPad(bool pad, bool padLayout) {
    AppUtils::shared->isPad = pad;
    AppUtils::shared->isPadLayout = padLayout;
}

void FPlatformAndroid::SetBannerHeight(int height) {
    AppUtils::shared->bannerHeight = height;
}

// Links from outside do not steer this app.
void FPlatformAndroid::OnNavigationUrl(const std::string&) {}

void FPlatformAndroid::OnLowMemory() {
    AppUtils::memoryWarning();
}

extern "C" JNIEXPORT void JNICALL Java_q3z_TagInputDialog_OnTagInputCompleted(JNIEnv* env, jclass, jstring text) {
    AppInputTagEvent event(engine::java::toUtf8(env, text));
    engine::Director::shared().eventDispatcher().dispatch(event);
}
