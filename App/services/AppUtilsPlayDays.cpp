// The hub's count of the days on which the app was opened.

#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/SysHelper.h"
#include "mod/sql/DateTime.h"
#include "mod/sql/Transaction.h"

namespace {

constexpr char kLastOpenedKey[] = "c_prev_open_day";
constexpr char kPlayDayKey[] = "c_play_day";
constexpr int64_t kMilestoneDays[]{2, 7};

bool isSameDay(int64_t firstStamp, int64_t secondStamp) {
    SQL::DateTime first, second;
    first.setStamp(firstStamp);
    second.setStamp(secondStamp);
    return first.year() == second.year() && first.month() == second.month() && first.day() == second.day();
}

void reportOnce(int64_t milestone) {
    const std::string reportedKey = "c_play_day_event_" + std::to_string(milestone);
    if (AppSettings::get<bool>(reportedKey)) return;
    AppSettings::set(reportedKey, true);

    const std::string event = "c_play_day_" + std::to_string(milestone);
    AppEvent(event).log();
    SysHelper::FBEvent(event);
}

}  // namespace

void AppUtils::onAppForeground() {
    const int64_t now = SQL::DateTime::now();
    const auto lastOpened = AppSettings::get<int64_t>(kLastOpenedKey);
    if (lastOpened != 0 && isSameDay(lastOpened, now)) return;
    const int64_t day = lastOpened == 0 ? 1 : AppSettings::get<int64_t>(kPlayDayKey, 1) + 1;

    SQL::Transaction transaction(shared->database);
    AppSettings::set(kLastOpenedKey, now);
    AppSettings::set(kPlayDayKey, day);
    for (const int64_t milestone : kMilestoneDays) {
        if (day >= milestone) reportOnce(milestone);
    }
    transaction.commit();
}
