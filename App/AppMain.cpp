#include "App/AppMain.h"

#include <cstdlib>
#include <utility>

#include "App/AppAssertHandler.h"
#include "App/LaunchScene.h"
#include "App/services/AppEvent.h"
#include "App/services/AppUtils.h"
#include "App/services/SessionTimeCounter.h"
#include "mod/core/FSyncDestroyer.h"
#include "mod/engine/Director.h"
#include "mod/engine/Lifecycle.h"
#include "mod/engine/SystemLog.h"
#include "mod/sql/DateTime.h"

namespace {

constexpr float kFrameInterval = 1.0f / 60;
/// A player who was away for this long counts as having started the app again.
constexpr int64_t kLongAbsenceSeconds = int64_t{5} * 60 * 60;
constexpr int kCreatedTwiceLine = 74;

AppMain* gApplication = nullptr;

void logStart(const char* type) {
    AppEvent("app_session").sparam("type", type).log();
}

void onLeft() {
    SessionTimeCounter::shared.save();
    // The system may end the app in the background: what the disk refused is not left to memory.
    AppUtils::saveGameAgain();
    AppUtils::shared->backgroundStamp = SQL::DateTime::now();
}

void onReturned() {
    AppUtils::onAppForeground();

    const int64_t now = SQL::DateTime::now();
    const int64_t leftAt = std::exchange(AppUtils::shared->backgroundStamp, now);
    if (leftAt != 0 && now - leftAt >= kLongAbsenceSeconds) logStart("foreground");

    for (AppUtils::IApplicationListener* listener : AppUtils::applicationListeners()) listener->onEnterForeground();
}

}  // namespace

AppMain::AppMain() {
    // Never freed: static objects may still report while they are destroyed.
    static auto* const handler = new AppAssertHandler;
    FAssert::assertHandler = handler;
}

bool AppMain::launch() {
    engine::Director& director = engine::Director::shared();
    if (!director.view()) director.setView(engine::create<engine::View>("AppRT"));
    director.setFrameInterval(kFrameInterval);
    director.replaceScene(engine::create<LaunchScene>());
    logStart("launch");
    return true;
}

void AppMain::enterBackground() {
    engine::Director::shared().stopAnimation();
    AppUtils::shared->startupGate.callAfter(onLeft);
}

void AppMain::enterForeground() {
    engine::Director::shared().startAnimation();
    AppUtils::shared->startupGate.callAfter(onReturned);
}

engine::ContextAttributes AppMain::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

int AppMainCreate() {
    if (gApplication) FAssert::handleAssert("!application", "App/AppMain", kCreatedTwiceLine);
    gApplication = new AppMain;
    return std::atexit(AppMainDestroy);
}

void AppMainDestroy() {
    if (!gApplication) return;
    // The disk may have come back since the app went to the background.
    AppUtils::shared->startupGate.callAfter(AppUtils::saveGameAgain);
    delete std::exchange(gApplication, nullptr);
    FSyncDestroyer::shared.destroy();
    delete AppUtils::shared;
}

extern "C" int NativeStartHook(JNIEnv*) {
    engine::systemLog(engine::LogPriority::Debug, "main", "Rubi Tint is starting");
    return AppMainCreate();
}

// The platform's adverts cover the game without needing it to stop drawing.
extern "C" int AdsShouldPauseRender() {
    return 0;
}
