/*
 * Tests weekResult for one measure at a time over the first weeks of 2024. The measure kinds are
 * exercised in turn: counts and amounts add up inside the window, feelings are averaged, daily
 * measures average their days, moved numbers carry the latest reading forward, and done-or-not
 * stays done or scores zero once the goal has ended. Other cases check the early window end given
 * by `through` and the goal end date given in WeekOptions.
 */
#include "scoring/week_result.h"

#include <gtest/gtest.h>

#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using fixture::checkIn;
using fixture::goal;
using fixture::measure;
using fixture::Scored;
using K = MeasureKind;

// 2024-01-01 is a Monday; these are the first four weeks of 2024.
const WeekKey kWeek1 = "2024-01-01";
const WeekKey kWeek2 = "2024-01-08";
const WeekKey kWeek3 = "2024-01-15";

// The result of the plan's only measure in a week.
WeekResult resultOf(const Scored& plan, const WeekKey& week, const WeekOptions& options = {}) {
  // Each plan here has its measure under test first.
  return weekResult(plan.measures.front(), plan.index, week, options);
}

void expectResult(const WeekResult& r, std::optional<double> actual, std::optional<double> score,
                  int entries) {
  EXPECT_EQ(r.actual.has_value(), actual.has_value());
  if (r.actual && actual) {
    EXPECT_DOUBLE_EQ(*r.actual, *actual);
  }
  EXPECT_EQ(r.score.has_value(), score.has_value());
  if (r.score && score) {
    EXPECT_DOUBLE_EQ(*r.score, *score);
  }
  EXPECT_EQ(r.entries, entries);
}

TEST(WeekResult, AMeasureWithNoCheckInsHasTheEmptyResult) {
  for (K kind :
       {K::howOften, K::howMuch, K::stayUnder, K::howItFeels, K::moveNumber, K::doneOrNot}) {
    // No goal end is passed, so even a done-or-not never checked in stays unscored.
    const Scored plan({goal("g")}, {measure("m", "g", kind, 4, Period::week, 0)}, {});
    expectResult(resultOf(plan, kWeek1), std::nullopt, std::nullopt, 0);
  }
}

TEST(WeekResult, AWeekMeasureAddsUpItsWeekAndStopsAt100) {
  // Five check-ins land in the week of 01-01, two of them on 01-02; the one on 01-08 belongs to
  // the next week.
  const Scored plan({goal("g")}, {measure("m", "g", K::howOften, 4)},
                    {checkIn("m", "2024-01-01", 1), checkIn("m", "2024-01-02", 1),
                     checkIn("m", "2024-01-02", 1), checkIn("m", "2024-01-05", 1),
                     checkIn("m", "2024-01-07", 1), checkIn("m", "2024-01-08", 1)});
  // A count of 5 against a target of 4 scores 100, not 125.
  expectResult(resultOf(plan, kWeek1), 5, 100, 5);
}

TEST(WeekResult, AStayUnderWeekIsJudgedOnItsTotal) {
  const Scored plan({goal("g")}, {measure("m", "g", K::stayUnder, 3)},
                    {checkIn("m", "2024-01-02", 4), checkIn("m", "2024-01-04", 2)});
  // A total of 6 against a limit of 3 is expected to score 50.
  expectResult(resultOf(plan, kWeek1), 6, 50, 2);
}

TEST(WeekResult, FeelingsAreAveragedNotAddedUp) {
  const Scored week({goal("g")}, {measure("m", "g", K::howItFeels, 80)},
                    {checkIn("m", "2024-01-02", 60), checkIn("m", "2024-01-04", 100)});
  // The mean of 60 and 100 is 80, which meets the target of 80.
  expectResult(resultOf(week, kWeek1), 80, 100, 2);

  // By day: the mean of each day, then the mean of the days.
  const Scored daily({goal("g")}, {measure("m", "g", K::howItFeels, 80, Period::day)},
                     {checkIn("m", "2024-01-02", 40), checkIn("m", "2024-01-02", 80),
                      checkIn("m", "2024-01-03", 80)});
  // Day means are 60 and 80, and their mean is 70. The score is the mean of the day scores, (75 +
  // 100) / 2 = 87.5, not the score of 70.
  expectResult(resultOf(daily, kWeek1), 70, 87.5, 3);
}

TEST(WeekResult, ADailyMeasureAveragesTheDaysWithCheckInsOnly) {
  // 7,000 steps a day, walked on two days: 100 and 50, not a seventh of the sum.
  const Scored plan({goal("g")}, {measure("m", "g", K::howMuch, 7000, Period::day)},
                    {checkIn("m", "2024-01-02", 7000), checkIn("m", "2024-01-04", 2000),
                     checkIn("m", "2024-01-04", 1500)});
  // Day values are 7000 and 2000 + 1500 = 3500, with a mean of 5250. Their scores are 100 and 50,
  // with a mean of 75.
  expectResult(resultOf(plan, kWeek1), 5250, 75, 3);
}

TEST(WeekResult, AWeekSoFarStopsAtTheDayGivenButKeepsTheWholeWeeksTarget) {
  const Scored plan({goal("g")}, {measure("m", "g", K::howOften, 4)},
                    {checkIn("m", "2024-01-01", 1), checkIn("m", "2024-01-03", 1),
                     checkIn("m", "2024-01-04", 1)});
  // Through Wednesday only Monday and Wednesday count: 2 of the target 4 gives 50.
  expectResult(resultOf(plan, kWeek1, {DateKey("2024-01-03"), std::nullopt}), 2, 50, 2);
  // A day after the week's end changes nothing.
  expectResult(resultOf(plan, kWeek1, {DateKey("2024-02-01"), std::nullopt}), 3, 75, 3);
}

// 85 is expected to score 50 on a line from 90 to the target 80.
TEST(WeekResult, AMovedNumberCarriesForwardToLaterWeeks) {
  const Scored plan({goal("g")}, {measure("m", "g", K::moveNumber, 80, Period::week, 90)},
                    {checkIn("m", "2024-01-03", 85)});
  expectResult(resultOf(plan, kWeek1), 85, 50, 1);
  // Week 3 has no check-in of its own, so entries is 0 while the reading carries.
  expectResult(resultOf(plan, kWeek3), 85, 50, 0);
  // But not back to the weeks before it was read.
  expectResult(resultOf(plan, "2023-12-25"), std::nullopt, std::nullopt, 0);
}

// Stored by date, the days are 01-02 [80], 01-03 [82] and 01-05 [86, 84].
TEST(WeekResult, AMovedNumberReadsTheLastEntryOfItsLatestDay) {
  // In plan order: the later day is entered first, then two readings of an
  // earlier day; the latest day wins, and within a day the last entered.
  const Scored plan({goal("g")}, {measure("m", "g", K::moveNumber, 80, Period::week, 90)},
                    {checkIn("m", "2024-01-05", 86), checkIn("m", "2024-01-03", 82),
                     checkIn("m", "2024-01-05", 84), checkIn("m", "2024-01-02", 80)});
  expectResult(resultOf(plan, kWeek1), 84, 60, 4);
  // Through Thursday, the latest day is 01-03, and only the two check-ins up to then are counted.
  expectResult(resultOf(plan, kWeek1, {DateKey("2024-01-04"), std::nullopt}), 82, 80, 2);
}

TEST(WeekResult, SomethingDoneStaysDoneInEveryLaterWeek) {
  // The 0 on 01-02 is an entry but not a completion, and the 1 on 01-10 falls in week 2.
  const Scored plan({goal("g")}, {measure("m", "g", K::doneOrNot, 1)},
                    {checkIn("m", "2024-01-02", 0), checkIn("m", "2024-01-10", 1)});
  const WeekOptions running{std::nullopt, DateKey("2024-12-31")};
  // Week 1 ends 01-07, before it was done, and the goal is still running, so there is no score,
  // though its one entry counts.
  expectResult(resultOf(plan, kWeek1, running), std::nullopt, std::nullopt, 1);
  expectResult(resultOf(plan, kWeek2, running), 1, 100, 1);
  expectResult(resultOf(plan, kWeek3, running), 1, 100, 0);
  // Even after the goal's end.
  expectResult(resultOf(plan, kWeek3, {std::nullopt, DateKey("2024-01-09")}), 1, 100, 0);
}

TEST(WeekResult, SomethingNeverDoneScoresZeroOnlyOnceTheGoalHasRunOut) {
  struct Case {
    const char* what;
    std::optional<DateKey> goalEnd;
    std::optional<double> score;
  };
  // Week 1's window ends 01-07. An end date strictly before that scores 0; one on 01-07 does not.
  const Case cases[] = {
      {"still running", DateKey("2024-12-31"), std::nullopt},
      {"ends on the window's last day", DateKey("2024-01-07"), std::nullopt},
      {"ended inside the window", DateKey("2024-01-05"), 0},
      {"ended weeks before", DateKey("2023-11-30"), 0},
      {"no end given", std::nullopt, std::nullopt},
  };
  const Scored tried({goal("g")}, {measure("m", "g", K::doneOrNot, 1)},
                     {checkIn("m", "2024-01-03", 0)});
  const Scored untouched({goal("g")}, {measure("m", "g", K::doneOrNot, 1)}, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tried plan takes the check-in path and keeps its entry; the untouched plan has no
    // check-in data at all and reports 0 entries.
    expectResult(resultOf(tried, kWeek1, {std::nullopt, c.goalEnd}), c.score, c.score, 1);
    expectResult(resultOf(untouched, kWeek1, {std::nullopt, c.goalEnd}), c.score, c.score, 0);
  }
}

TEST(WeekResult, AWeekSoFarEndsTheGoalCheckAtTheDayGiven) {
  // The goal ended on Wednesday; on Tuesday it had not run out yet.
  const Scored plan({goal("g")}, {measure("m", "g", K::doneOrNot, 1)}, {});
  const DateKey end = "2024-01-03";
  // Through Tuesday the window ends 01-02, before the 01-03 end; through Thursday it ends 01-04,
  // after it.
  expectResult(resultOf(plan, kWeek1, {DateKey("2024-01-02"), end}), std::nullopt, std::nullopt, 0);
  expectResult(resultOf(plan, kWeek1, {DateKey("2024-01-04"), end}), 0, 0, 0);
}

TEST(WeekResult, CheckInsOfOtherMeasuresAreNotCounted) {
  const Scored plan({goal("g")},
                    {measure("m", "g", K::howOften, 2), measure("n", "g", K::howOften, 2)},
                    {checkIn("n", "2024-01-02", 1), checkIn("gone", "2024-01-02", 1)});
  expectResult(resultOf(plan, kWeek1), std::nullopt, std::nullopt, 0);
}

}  // namespace
}  // namespace lumaro
