/*
 * Adds up frame times, logs an event for every full 60 seconds and keeps the remainder in the
 * settings.
 */
#include "App/services/SessionTimeCounter.h"

#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "mod/ftarvo/FPlatform.h"

namespace {

constexpr char kUnreportedSecondsKey[] = "SessionTimeCounter_v01";
constexpr double kSecondsPerReport = 60;

}  // namespace

SessionTimeCounter SessionTimeCounter::shared;

void SessionTimeCounter::append(float dt) {
    if (!_loaded) {
        _seconds = AppSettings::get<double>(kUnreportedSecondsKey);
        _loaded = true;
    }
    _seconds += dt;
    if (_seconds < kSecondsPerReport) return;

    // One long step can fill several minutes: 130 seconds log two events and leave 10.
    for (; _seconds >= kSecondsPerReport; _seconds -= kSecondsPerReport) {
        AppEvent("session_time_counter").iparam("memusage", FPlatform::getMemoryUsage()).log();
    }
    save();
}

void SessionTimeCounter::save() const {
    // Before the first append() the zero in memory would overwrite the stored remainder.
    if (_loaded) AppSettings::set(kUnreportedSecondsKey, _seconds);
}
