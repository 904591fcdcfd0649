#include "App/services/SessionTimeCounter.h"

#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "mod/ftarvo/FPlatform.h"

namespace {

constexpr char unreportedSecondsKey[] = "SessionTimeCounter_v01";
constexpr double secondsPerReport = 60;

}  // namespace

SessionTimeCounter SessionTimeCounter::shared;

void SessionTimeCounter::append(float dt) {
    if (!_loaded) {
        _seconds = AppSettings::get<double>(unreportedSecondsKey);
        _loaded = true;
    }
    _seconds += dt;
    if (_seconds < secondsPerReport) return;

    for (; _seconds >= secondsPerReport; _seconds -= secondsPerReport) {
        AppEvent("session_time_counter").iparam("memusage", FPlatform::getMemoryUsage()).log();
    }
    save();
}

void SessionTimeCounter::save() const {
    if (_loaded) AppSettings::set(unreportedSecondsKey, _seconds);
}
