/*
 * Converts between a count of seconds since 1970 and calendar fields with plain integer
 * arithmetic, never asking the C library for a time zone. Both forms are stored, so whoever
 * changes one must derive the other: setStamp() goes on to loadFromStamp(), and setString() to
 * commitToStamp(). _gmtime2() peels years and months off a number of days, _mktime2() adds them up
 * again, and both rely on the same month table and leap rule. The std::tm here holds the full year
 * and a week that starts on Monday, so it does not suit standard functions such as strftime().
 */
#include "mod/sql/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <span>

#include "mod/core/FUtils.h"

namespace SQL {

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kHoursPerDay = 24;
constexpr int64_t kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
constexpr int64_t kSecondsPerDay = kSecondsPerHour * kHoursPerDay;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerCommonYear = 365;
constexpr int kMonthsPerYear = 12;
constexpr int kFebruary = 1;

constexpr int kEpochYear = 1970;
// 1 January 1970 was a Thursday, which is 3 when Monday is 0.
constexpr int kEpochWeekday = 3;
constexpr int kLeapYearBeforeEpoch = 1968;

int daysInYear(int year) {
    return kDaysPerCommonYear + DateTime::isleap(year);
}

/// Counted from 1970 in steps of four, the third year is the only one that can be a leap year.
int daysInFourYears(int firstYear) {
    return 3 * kDaysPerCommonYear + daysInYear(firstYear + 2);
}

// `month` must be 0 to 11, as it indexes the table unchecked. February 2024 gives 28 + 1 = 29.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, kMonthsPerYear> kCommon{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kCommon[month] + (month == kFebruary && DateTime::isleap(year));
}

/// Reads the digits at `text` and moves past them. A number too large for an int stops at the largest.
int readNumber(const char*& text) {
    int64_t number = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        // The limit is applied after every digit, so the 64-bit product cannot overflow however
        // long the run is.
        number = std::min<int64_t>(number * 10 + (*text - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(number);
}

}  // namespace

int64_t DateTime::now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void DateTime::setNow() {
    setStamp(now());
}

void DateTime::setStamp(int64_t stamp) {
    _stamp = stamp;
    loadFromStamp();
}

// An order outside the enum changes nothing, `end` included. The fields stay as they were read,
// without being normalized, and the weekday is not updated.
void DateTime::setString(const char* text, enStringOrder order, const char** end) {
    if (order != YearMonthDayHourMinuteSecond && order != HourMinuteSecond) return;
    const std::array all{&_fields.tm_year, &_fields.tm_mon, &_fields.tm_mday,
                         &_fields.tm_hour, &_fields.tm_min, &_fields.tm_sec};
    // The time fields are the last three of the list, so a text with only a time leaves the date
    // alone.
    const auto wanted = std::span(all).last(order == HourMinuteSecond ? 3 : all.size());

    for (int* field : wanted) {
        *field = readNumber(text);
        // Never steps past the terminator: with "2021-03-05" the three time fields all read 0
        // there. The character after the last field is left for the caller to find through `end`.
        if (*text && field != wanted.back()) ++text;
    }
    // The text counts months from 1.
    if (order == YearMonthDayHourMinuteSecond) _fields.tm_mon = std::max(_fields.tm_mon - 1, 0);

    if (end) *end = text;
    commitToStamp();
}

void DateTime::loadFromStamp() {
    // Clears the members that _gmtime2() does not write, such as the day of the year.
    _fields = {};
    _gmtime2(_stamp, &_fields, 0);
}

void DateTime::commitToStamp() {
    _stamp = _mktime2(_fields, 0);
}

std::string DateTime::asString(bool dateOnlyAtMidnight) const {
    const std::string date = string_format("%04u-%02u-%02u", year(), month() + 1, day());
    if (dateOnlyAtMidnight && hour() == 0 && minute() == 0 && second() == 0) return date;
    return date + string_format(" %02u:%02u:%02u", hour(), minute(), second());
}

// Works from seconds upwards, putting each unit in front. 3605 gives "5s", then "0m5s", since a
// zero is kept once something smaller is shown, then "1h0m5s". 172800 skips three zeros and ends
// as "2d".
std::string DateTime::asDistanceString(int64_t seconds) {
    if (seconds == 0) return "0s";
    // Each number tells how many of the unit make one of the next.
    static constexpr std::pair<char, int64_t> kUnits[]{
        {'s', kSecondsPerMinute}, {'m', kMinutesPerHour}, {'h', kHoursPerDay}};

    std::string text;
    int64_t rest = seconds;
    for (const auto& [letter, limit] : kUnits) {
        if (rest % limit != 0 || !text.empty()) text.insert(0, std::to_string(rest % limit) + letter);
        rest /= limit;
        if (rest == 0) return text;
    }
    return std::to_string(rest) + 'd' + text;
}

bool DateTime::isleap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// For 1 March 1972: 2 * 365 + 4 / 4 - 1 = 730 days up to the new year, then 31 + 29 for the
// months, which makes 790.
int64_t DateTime::_mktime2(const std::tm& fields, int hours) {
    const int64_t year = fields.tm_year;
    // Keeps the month within the table whatever the text held; the year is not carried, so 12
    // becomes 0 of the same year.
    const int month = (fields.tm_mon % kMonthsPerYear + kMonthsPerYear) % kMonthsPerYear;

    // The division counts this year's own leap day too; the months bring it back once February is over.
    int64_t days =
        (year - kEpochYear) * kDaysPerCommonYear + (year - kLeapYearBeforeEpoch) / 4 - isleap(fields.tm_year);
    for (int earlier = 0; earlier < month; ++earlier) days += daysInMonth(fields.tm_year, earlier);
    days += int64_t{fields.tm_mday} - 1;

    return days * kSecondsPerDay + (int64_t{fields.tm_hour} - hours) * kSecondsPerHour +
           fields.tm_min * kSecondsPerMinute + fields.tm_sec;
}

void DateTime::_gmtime2(int64_t stamp, std::tm* fields, int hours) {
    // A stamp may come from a damaged file, and the years below are counted one by one.
    constexpr int64_t kEndOfYear9999 = 253'402'300'799;
    const int64_t seconds = std::clamp(stamp, -kEndOfYear9999, kEndOfYear9999) + hours * kSecondsPerHour;
    fields->tm_hour = static_cast<int>(seconds / kSecondsPerHour % kHoursPerDay);
    fields->tm_min = static_cast<int>(seconds / kSecondsPerMinute % kMinutesPerHour);
    fields->tm_sec = static_cast<int>(seconds % kSecondsPerMinute);

    int days = static_cast<int>(seconds / kSecondsPerDay);
    fields->tm_wday = (days + kEpochWeekday) % kDaysPerWeek;

    // Day 790 is less than four years (1461), so it loses 365 twice and stops in 1972 with 60
    // left; January and February take 31 and 29, which leaves 1 March.
    int year = kEpochYear;
    for (; days >= daysInFourYears(year); year += 4) days -= daysInFourYears(year);
    for (; days >= daysInYear(year); ++year) days -= daysInYear(year);
    int month = 0;
    for (; days >= daysInMonth(year, month); ++month) days -= daysInMonth(year, month);

    fields->tm_year = year;
    fields->tm_mon = month;
    fields->tm_mday = days + 1;
}

}  // namespace SQL
