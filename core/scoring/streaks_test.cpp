#include "scoring/streaks.h"

#include <gtest/gtest.h>

#include "scoring/calendar.h"
#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using fixture::checkIn;
using fixture::goal;
using fixture::measure;
using fixture::Scored;

// A goal whose count-to-100 measure scores each given week by its value.
Scored weeksScoring(const std::vector<std::pair<DateKey, double>>& days) {
  std::vector<CheckIn> checkIns;
  for (const auto& [day, value] : days) checkIns.push_back(checkIn("m", day, value));
  return Scored({goal("g", ScorecardId::healthy, 1, "2023-01-02")},
                {measure("m", "g", MeasureKind::howOften, 100)}, checkIns);
}

TEST(GoodWeekStreak, CountsCompletedWeeksAtGoodOrBetterBackFromLastWeek) {
  const Scored plan = weeksScoring({{"2024-01-16", 60},     // week of 01-15: ends the run
                                    {"2024-01-23", 69.5},   // rounds to 70: good
                                    {"2024-01-30", 100},
                                    {"2024-02-06", 86},
                                    {"2024-02-13", 10}});  // this week: not completed
  const Goal& g = plan.goals[0];
  EXPECT_EQ(goodWeekStreak(plan.index, g, "2024-02-14"), 3);
  EXPECT_EQ(goodWeekStreak(plan.index, g, "2024-02-14", 2), 2);
  // From a week later, the poor week is last week.
  EXPECT_EQ(goodWeekStreak(plan.index, g, "2024-02-21"), 0);
}

TEST(GoodWeekStreak, AWeekWithoutAScoreEndsTheRun) {
  const Scored plan = weeksScoring({{"2024-01-23", 90}, {"2024-02-06", 90}});
  EXPECT_EQ(goodWeekStreak(plan.index, plan.goals[0], "2024-02-14"), 1);
}

TEST(GoodWeekStreak, StopsAtTheMostWeeksAskedFor) {
  std::vector<std::pair<DateKey, double>> days;
  for (DateKey d = "2023-01-03"; d < "2024-02-12"; d = addDays(d, 7)) days.push_back({d, 100});
  const Scored plan = weeksScoring(days);
  EXPECT_EQ(goodWeekStreak(plan.index, plan.goals[0], "2024-02-14"), 26);
}

TEST(CheckInDayStreak, CountsDaysInARowEndingTodayOrYesterday) {
  std::vector<CheckIn> checkIns = {checkIn("a", "2024-01-05", 1), checkIn("b", "2024-01-06", 3),
                                   checkIn("a", "2024-01-07", 1), checkIn("a", "2024-01-03", 1),
                                   checkIn("gone", "2024-01-07", 1)};
  struct Case { const char* ref; int expected; };
  const Case cases[] = {
      {"2024-01-07", 3},  // today has one
      {"2024-01-08", 3},  // today has none yet: the run up to yesterday still stands
      {"2024-01-09", 0},  // neither today nor yesterday
      {"2024-01-06", 2},
      {"2024-01-04", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(checkInDayStreak(checkIns, c.ref), c.expected) << c.ref;
  EXPECT_EQ(checkInDayStreak({}, "2024-01-07"), 0);
}

}  // namespace
}  // namespace lumaro
