#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace SQL {

/// A moment in UTC, as seconds since 1970 and as a calendar date and time. Exact from 1970 to 2099, and independent
/// of the device's time zone. A new value is all zeros (its year too) until it is set.
class DateTime {
public:
    /// The fields that setString() fills, in the order of the text.
    enum enStringOrder {
        YearMonthDayHourMinuteSecond = 1,
        HourMinuteSecond = 2,
    };

    /// The wall clock, in whole seconds since 1970.
    static int64_t now();

    void setNow();
    void setStamp(int64_t stamp);

    /// Reads runs of digits, each ended by one other character: "2021-03-05 12:30:05". Fields of `order` that the
    /// text does not reach become 0; the rest keep their values. `end` receives where reading stopped. Any text is
    /// safe, but only a valid date gives a meaningful value.
    void setString(const char* text, enStringOrder order, const char** end = nullptr);

    /// Derives the calendar fields from the stamp.
    void loadFromStamp();
    /// Derives the stamp from the calendar fields.
    void commitToStamp();

    int64_t stamp() const { return _stamp; }
    /// The full year, such as 2024.
    int year() const { return _fields.tm_year; }
    /// 0 for January to 11 for December.
    int month() const { return _fields.tm_mon; }
    /// The day of the month, from 1.
    int day() const { return _fields.tm_mday; }
    int hour() const { return _fields.tm_hour; }
    int minute() const { return _fields.tm_min; }
    int second() const { return _fields.tm_sec; }
    /// 0 for Monday to 6 for Sunday. Known only for a value that came from a stamp.
    int weekday() const { return _fields.tm_wday; }

    /// The database's form, "2021-03-05 12:30:05"; with `dateOnlyAtMidnight`, a time of 00:00:00 is left out.
    std::string asString(bool dateOnlyAtMidnight) const;

    /// A duration such as "1h0m5s" or "2d": units that are zero at the small end are left out.
    static std::string asDistanceString(int64_t seconds);

    static bool isleap(int year);

    /// The two conversions. In `fields` the year is the full year and the week starts on Monday; `hours` is their
    /// offset from UTC.
    static int64_t _mktime2(const std::tm& fields, int hours);
    static void _gmtime2(int64_t stamp, std::tm* fields, int hours);

private:
    std::tm _fields{};
    int64_t _stamp = 0;
};

}  // namespace SQL
