/*
 * Tests the local calendar helpers: day arithmetic across month, year and leap boundaries,
 * Monday-first weeks, inclusive day ranges, past weeks, lenient keys and today's key. The tests
 * that depend on local time run inside an InZone. InZone sets TZ and calls tzset for the life of
 * one test, then puts the previous zone back, so localtime_r and mktime in the calendar code see a
 * known zone with daylight-saving changes.
 */
#include "scoring/calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace lumaro {
namespace {

// Runs the test body in a named time zone and puts the old one back after.
class InZone {
 public:
  // The old TZ must be saved before setenv overwrites it, because the destructor restores from
  // this copy.
  explicit InZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InZone() {
    // When there was no TZ before, it is unset rather than set to empty, which brings the system's
    // default zone back.
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST(Calendar, AddingDaysCrossesMonthsYearsAndLeapDays) {
  struct Case { const char* key; int n; const char* expected; };
  // 2000 is a leap year and 1900 is not, so both century rules of the Gregorian calendar are
  // covered.
  const Case cases[] = {
      {"2024-01-31", 1, "2024-02-01"},  {"2024-02-28", 1, "2024-02-29"},
      {"2023-02-28", 1, "2023-03-01"},  {"2024-12-31", 1, "2025-01-01"},
      {"2025-01-01", -1, "2024-12-31"}, {"2024-03-01", -1, "2024-02-29"},
      {"2024-05-15", 0, "2024-05-15"},  {"2024-01-01", 366, "2025-01-01"},
      {"2000-02-28", 1, "2000-02-29"},  {"1900-02-28", 1, "1900-03-01"},
  };
  for (const Case& c : cases) EXPECT_EQ(addDays(c.key, c.n), c.expected) << c.key << " + " << c.n;
}

TEST(Calendar, DaysBetweenCountsWholeDaysForward) {
  EXPECT_EQ(daysBetween("2024-01-01", "2024-01-08"), 7);
  EXPECT_EQ(daysBetween("2024-01-08", "2024-01-01"), -7);
  // 2024 is a leap year, so the span is 366 days, not 365.
  EXPECT_EQ(daysBetween("2024-01-01", "2025-01-01"), 366);
  EXPECT_EQ(daysBetween("2024-06-30", "2024-06-30"), 0);
}

TEST(Calendar, AWeekStartsOnTheMondayOnOrBeforeTheDay) {
  // 2024-01-01 was a Monday.
  const char* days[] = {"2024-01-01", "2024-01-02", "2024-01-03", "2024-01-04",
                        "2024-01-05", "2024-01-06", "2024-01-07"};
  for (const char* day : days) EXPECT_EQ(weekOf(day), "2024-01-01") << day;
  EXPECT_EQ(weekOf("2024-01-08"), "2024-01-08");
  // 2023-12-31 was a Sunday, so its week began on the Monday six days earlier.
  EXPECT_EQ(weekOf("2023-12-31"), "2023-12-25");
  EXPECT_EQ(weekOf("2024-03-01"), "2024-02-26");
  // Monday 2024-02-26 plus six days runs through 2024-02-29 to Sunday 2024-03-03.
  EXPECT_EQ(weekEndOf("2024-02-26"), "2024-03-03");
}

TEST(Calendar, DaysFromToListsEveryDayInclusive) {
  EXPECT_EQ(daysFromTo("2024-02-27", "2024-03-01"),
            (std::vector<DateKey>{"2024-02-27", "2024-02-28", "2024-02-29", "2024-03-01"}));
  EXPECT_EQ(daysFromTo("2024-02-27", "2024-02-27"), (std::vector<DateKey>{"2024-02-27"}));
  EXPECT_TRUE(daysFromTo("2024-03-01", "2024-02-27").empty());
}

TEST(Calendar, PastWeeksOnAMondayLeaveOutTheWeekItStarts) {
  // Twelve weeks back from Monday 2024-04-01 is 84 days, giving 2024-01-08; the newest entry is
  // the Monday just before, 2024-03-25.
  const std::vector<WeekKey> weeks = pastWeeks(12, "2024-04-01");  // a Monday
  ASSERT_EQ(weeks.size(), 12u);
  EXPECT_EQ(weeks.front(), "2024-01-08");
  EXPECT_EQ(weeks.back(), "2024-03-25");
  EXPECT_EQ(pastWeeks(12, "2024-04-07"), weeks);  // the Sunday of the same week
}

TEST(Calendar, PastWeeksRunOldestFirst) {
  EXPECT_EQ(pastWeeks(1, "2024-01-17"), (std::vector<WeekKey>{"2024-01-08"}));
  EXPECT_EQ(pastWeeks(2, "2024-01-17"), (std::vector<WeekKey>{"2024-01-01", "2024-01-08"}));
  EXPECT_TRUE(pastWeeks(0, "2024-01-17").empty());
}

TEST(Calendar, AMissingMonthOrDayIsTheFirst) {
  EXPECT_EQ(noonOf("2024"), noonOf("2024-01-01"));
  EXPECT_EQ(noonOf("2024-03"), noonOf("2024-03-01"));
  EXPECT_EQ(addDays("2024-03", 0), "2024-03-01");
}

TEST(Calendar, NoonOfIsMiddayLocalTimeAndDayKeyReadsItBack) {
  InZone zone("America/New_York");
  const Time noon = noonOf("2024-07-04");
  // Time is in milliseconds; time_t counts seconds.
  const std::time_t t = static_cast<std::time_t>(noon / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  EXPECT_EQ(local.tm_hour, 12);
  EXPECT_EQ(local.tm_min, 0);
  EXPECT_EQ(dayKey(noon), "2024-07-04");
  // 23:59:59.999 local is still the same day; a millisecond later is the next.
  EXPECT_EQ(dayKey(noon + 12 * 3600e3 - 1), "2024-07-04");
  EXPECT_EQ(dayKey(noon + 12 * 3600e3), "2024-07-05");
}

TEST(Calendar, WeeksWithADaylightSavingChangeStillHaveSevenWholeDays) {
  InZone zone("America/New_York");
  // Clocks went forward on 2024-03-10 and back on 2024-11-03, both Sundays.
  for (const char* monday : {"2024-03-04", "2024-10-28"}) {
    const std::vector<DateKey> days = daysFromTo(monday, weekEndOf(monday));
    EXPECT_EQ(days.size(), 7u) << monday;
    EXPECT_EQ(daysBetween(monday, addDays(monday, 7)), 7) << monday;
    EXPECT_EQ(weekOf(addDays(monday, 7)), addDays(monday, 7)) << monday;
    // The noons are a whole number of days apart once rounded, though not exactly.
    const double hours = (noonOf(addDays(monday, 7)) - noonOf(monday)) / 3600e3;
    // In this zone the March week spans 167 hours and the November week 169 hours, so an exact 168
    // would mean the zone was not applied.
    EXPECT_NE(hours, 168.0) << monday;
    EXPECT_NEAR(hours, 168.0, 1.0) << monday;
  }
  EXPECT_EQ(dayKey(noonOf("2024-03-10")), "2024-03-10");
  EXPECT_EQ(dayKey(noonOf("2024-11-03")), "2024-11-03");
}

TEST(Calendar, TodayIsTheFixedDayWhenStartUpSetOne) {
  const Time now = noonOf("2024-05-20");
  EXPECT_EQ(todayKey(std::nullopt, now), "2024-05-20");
  // A fixed day wins whatever the current time.
  EXPECT_EQ(todayKey(DateKey("2023-01-02"), now), "2023-01-02");
}

}  // namespace
}  // namespace lumaro
