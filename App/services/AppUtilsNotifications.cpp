// The hub's reminders to come back and colour.

#include <algorithm>

#include "App/services/AppUtils.h"
#include "App/services/DoubleJsonRoot.h"
#include "App/services/SysHelper.h"
#include "mod/sql/DateTime.h"
#include "mod/sql/Query.h"

namespace {

/// A reminder that is due sooner than this would reach a player who has only just left.
constexpr int64_t kShortestDelaySeconds = 60;

bool hasUnfinishedPicture() {
    SQL::Query query;
    query.Select().addkeyword("1").From("pictures").Where().Less(SQL::Field("progress"), 1.0);
    return query.fetchFirst(AppUtils::shared->database);
}

DoubleJson remindersToUse(const DoubleJson& notifications) {
    const DoubleJson unfinished = notifications.asArray("", "unfinished");
    return hasUnfinishedPicture() && !unfinished.empty() ? unfinished : notifications.asArray("", "default");
}

int badgeOf(const DoubleJson& reminder) {
    const auto badge = static_cast<int>(reminder.asInt64("b", "badge"));
    return badge == 0 ? 1 : badge;
}

}  // namespace

void AppUtils::scheduleLocalNotifications(const DoubleJson& notifications, bool resetAnchor) {
    const int64_t now = SQL::DateTime::now();
    if (resetAnchor || shared->notificationsAnchor == 0) shared->notificationsAnchor = now;
    // The player may have set the clock back.
    const int64_t elapsed = std::max<int64_t>(now - shared->notificationsAnchor, 0);

    SysHelper::localNotificationsClear();
    int id = 0;
    for (const DoubleJson& reminder : remindersToUse(notifications)) {
        const int64_t interval = reminder.asInt64("i", "interval");
        if (interval < elapsed + kShortestDelaySeconds) continue;
        SysHelper::localNotificationSchedule(++id, interval - elapsed, reminder.asString("t", "title"),
                                             reminder.asString("m", "body"), badgeOf(reminder));
    }
}

void AppUtils::updateLocalNotifications() {
    DoubleJsonRoot catalogue;
    loadLastContent(catalogue.baseDocument, kStaticContentFile);
    loadLastContent(catalogue.overrideDocument, kDynamicContentFile);
    scheduleLocalNotifications(catalogue.asObject("N", "notifications"), false);
}
