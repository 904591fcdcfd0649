/*
 * Checks the conversions between stamps, calendar fields and text, with the C library as the
 * yardstick, and then feeds in short, overlong and senseless texts. Months and weekdays are
 * counted from zero, with Monday as day 0.
 */
#include "mod/sql/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

using SQL::DateTime;

namespace {

DateTime parsed(const char* text) {
    DateTime value;
    value.setString(text, DateTime::YearMonthDayHourMinuteSecond);
    return value;
}

TEST(DateTime, AgreesWithTheCLibraryOnEveryDayUpTo2099) {
    constexpr std::time_t kYear2100 = 4'102'444'800;
    // One second less than a day, so no day is skipped and the time of day slips back by a second
    // at each step.
    for (std::time_t stamp = 0; stamp < kYear2100; stamp += 86'399) {
        std::tm expected{};
        gmtime_r(&stamp, &expected);
        char text[32];
        std::strftime(text, sizeof text, "%F %T", &expected);

        DateTime value;
        value.setStamp(stamp);
        ASSERT_EQ(value.asString(false), text);
        // tm_wday starts the week on Sunday; the shift turns Sunday from 0 into 6 and Monday from
        // 1 into 0.
        ASSERT_EQ(value.weekday(), (expected.tm_wday + 6) % 7) << text;
        ASSERT_EQ(parsed(text).stamp(), stamp) << text;
    }
}

TEST(DateTime, ReadsTextsThatStopEarlyOrGoOn) {
    EXPECT_EQ(parsed("2020-5").month(), 4);
    // The empty month still takes up its place, so 05 is read as the day.
    EXPECT_EQ(parsed("2021--05").day(), 5);

    DateTime value = parsed("2021-03-05");
    EXPECT_EQ(value.asString(true), "2021-03-05");
    const char* end = nullptr;
    // Only the time fields are read, so the date set before stays, and `end` is left at the first
    // character not used.
    value.setString("12:30:05.250Z", DateTime::HourMinuteSecond, &end);
    EXPECT_EQ(value.asString(true), "2021-03-05 12:30:05");
    EXPECT_EQ(value.stamp(), 1'614'947'405);
    EXPECT_STREQ(end, ".250Z");
}

TEST(DateTime, NonsenseStaysInBounds) {
    EXPECT_EQ(parsed("2021-00-05").stamp(), parsed("2021-01-05").stamp());
    EXPECT_LT(parsed("").stamp(), 0);

    std::string overlong;
    // Thirty nines overflow any built-in integer, in each of the six fields.
    for (int field = 0; field < 6; ++field) overlong += std::string(30, '9') + "-";
    EXPECT_GT(parsed(overlong.c_str()).stamp(), DateTime::now());

    DateTime value;
    value.setStamp(std::numeric_limits<int64_t>::max());
    EXPECT_GE(value.year(), 9999);
}

TEST(DateTime, WritesDurations) {
    const std::pair<int64_t, const char*> cases[]{{0, "0s"},      {5, "5s"},          {60, "1m"},
                                                  {61, "1m1s"},   {3'600, "1h"},      {3'605, "1h0m5s"},
                                                  {86'400, "1d"}, {86'460, "1d0h1m"}, {172'805, "2d0h0m5s"}};
    // Zero units are written between others but dropped at the end: 172805 is two days and five
    // seconds, so 2d0h0m5s, while 86400 is just 1d.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DateTime::asDistanceString(seconds), text);
}

}  // namespace
