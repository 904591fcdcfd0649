/*
 * Checks how usage data is cut, counted and grouped before it is reported, and how test variants
 * are chosen. Reports are read back from the journal or from a callback, and remembered values
 * from AppSettings. What is stored carries over from one step to the next, so the order of calls
 * within a case matters: a later counter, day or decision starts from what the earlier one left.
 */
#include <chrono>
#include <set>

#include "App/services/ABTest.h"
#include "App/services/ActionAccumulator.h"
#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/SessionTimeCounter.h"
#include "mod/sql/DateTime.h"
#include "tests/support/HubFixture.h"

namespace {

using Analytics = HubFixture;

TEST_F(Analytics, LongTextsAreCutBetweenCharacters) {
    // The limit is 100 bytes, and "€" takes three of them in UTF-8. After 97 letters it ends at
    // byte 100 and stays; after 98 it would end at byte 101, so it is dropped whole and 98 bytes
    // are sent.
    const std::pair<std::string, std::string> cases[]{
        {std::string(100, 'a'), std::string(100, 'a')},
        {std::string(101, 'a'), std::string(100, 'a')},
        {std::string(97, 'a') + "€b", std::string(97, 'a') + "€"},
        {std::string(98, 'a') + "€", std::string(98, 'a')},
    };
    for (const auto& [given, sent] : cases) {
        journal.clear();
        AppEvent("probe").sparam("text", "replaced").sparam("text", given).log();
        EXPECT_THAT(journal.eventValues("probe", "text"), ElementsAre(sent));
    }
}

TEST_F(Analytics, PlayTimeIsReportedByTheMinuteAndTheRestCarriedOver) {
    const auto stored = [] { return AppSettings::get<double>("SessionTimeCounter_v01", -1); };
    SessionTimeCounter firstRun;
    firstRun.save();
    EXPECT_EQ(stored(), -1);
    firstRun.append(130);
    EXPECT_EQ(journal.events("session_time_counter").size(), 2u);
    EXPECT_EQ(stored(), 10);

    SessionTimeCounter secondRun;
    // The second counter takes up the stored 10 seconds. 10 + 49 = 59 is short of a minute, so
    // nothing is stored until save(), and one more second brings the third event.
    secondRun.append(49);
    EXPECT_EQ(stored(), 10);
    secondRun.save();
    EXPECT_EQ(stored(), 59);
    secondRun.append(1);
    EXPECT_EQ(journal.events("session_time_counter").size(), 3u);
}

TEST_F(Analytics, ABurstOfActionsIsReportedOnce) {
    std::vector<int64_t> reports;
    ActionAccumulator accumulator;
    accumulator.action = [&](int64_t count) { reports.push_back(count); };
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) accumulator.append();
    ASSERT_TRUE(app.stepUntil([&] {
        accumulator.update();
        return !reports.empty();
    }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));

    // Nothing is pending here, so this flush must add no report; a count of zero would show up
    // between the 3 and the 1.
    accumulator.flush();
    accumulator.append();
    accumulator.flush();
    EXPECT_THAT(reports, ElementsAre(3, 1));

    app.expectInternalError("ActionAccumulator.flush.action", 0);
    accumulator.action = nullptr;
    accumulator.append();
    accumulator.flush();
}

TEST_F(Analytics, PlayDaysCountOncePerDayAndReportTheirMilestonesOnce) {
    for (int day = 1; day <= 8; ++day) {
        AppUtils::onAppForeground();
        AppUtils::onAppForeground();
        EXPECT_EQ(AppSettings::get<int>("c_play_day"), day);
        EXPECT_EQ(journal.events("c_play_day_2").size(), size_t{day >= 2});
        EXPECT_EQ(journal.events("c_play_day_7").size(), size_t{day >= 7});
        // Moves the stored day back by 24 hours, so the next round counts as a new day.
        AppSettings::set("c_prev_open_day", SQL::DateTime::now() - 24 * 60 * 60);
    }
    EXPECT_EQ(journal.calls("fbLogEvent").size(), 2u);
}

TEST_F(Analytics, AnABTestIsDecidedOnceUnlessForced) {
    ABTest& level = ABTest::get("content_level");
    level.triggerListener();
    // The trigger has already settled on "default", so an unforced value is ignored. Forcing the
    // value that is already set adds no event either.
    level.set("easy", false, "ignored");
    level.set("default", true, "ignored");
    EXPECT_FALSE(hub.contentLevelEasy);

    level.set("easy", true, "server_config");
    EXPECT_TRUE(hub.contentLevelEasy);
    EXPECT_EQ(level.get(), "easy");
    EXPECT_THAT(journal.eventValues("abtest", "value"), ElementsAre("default", "easy"));
    EXPECT_THAT(journal.eventValues("abtest", "source"), ElementsAre("client_decision", "server_config"));
    EXPECT_EQ(AppSettings::get<std::string>("abtestsource.content_level"), "server_config");
}

TEST_F(Analytics, OnlyVariantsWithWeightAreDrawn) {
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        drawn.insert(ABTest(std::to_string(i)).addRule(0, "a").addRule(1, "b").addRule(0, "c").addRule(1, "d").get());
    }
    EXPECT_THAT(drawn, ElementsAre("b", "d"));

    app.expectInternalError("std::string ABTest::get()", 39);
    ABTest weightless("weightless");
    EXPECT_EQ(weightless.addRule(0, "a").get(), "");
    std::string value, source;
    EXPECT_FALSE(weightless.tryGetValue(value, source));
}

}  // namespace
