/*
 * Tests goalPace through the three ways it paces a goal (a number to move, a one-time thing, and a
 * goal scored week by week), then paceText and daysLeftText on their own. Plans are built with the
 * scoring fixture's Scored, which takes goals, measures and check-ins and exposes the scored index
 * and the goals. Each test runs a table of cases through one loop and tags each failure with the
 * case's description, date or value.
 */
#include "wording/pace.h"

#include <gtest/gtest.h>

#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using fixture::checkIn;
using fixture::goal;
using fixture::measure;
using fixture::Scored;
using K = MeasureKind;
using S = PaceStatus;

// A goal of 56 days from Monday 2024-01-01 to 2024-02-26, moving a number from
// 0 to 100.
Scored numberGoal(std::vector<CheckIn> readings) {
  // The goal runs 31 January days plus 25 February days, so totalDays is 56 and the halfway date
  // 2024-01-29 gives elapsed 0.5.
  return Scored({goal("g", ScorecardId::healthy, 1, "2024-01-01", "2024-02-26")},
                {measure("m", "g", K::moveNumber, 100, Period::week, 0)}, std::move(readings));
}

// Days ahead or behind are (progress − elapsed) × totalDays: a quarter at halftime is (0.25 − 0.5)
// × 56 = −14, so 14 behind; 2/56 of the way on 2024-01-02 is (2/56 − 1/56) × 56 = 1 ahead.
TEST(GoalPace, ANumberIsPacedByTheShareOfItsWayAgainstTheShareOfTime) {
  const struct {
    const char* what;
    std::vector<CheckIn> readings;
    DateKey ref;
    S status;
    std::optional<int> days;
    std::optional<double> progress;
  } cases[] = {
      {"halfway at halftime", {checkIn("m", "2024-01-20", 50)}, "2024-01-29", S::onPace, 0, 0.5},
      {"a quarter at halftime", {checkIn("m", "2024-01-20", 25)}, "2024-01-29", S::behind, 14, 0.25},
      {"three quarters at halftime", {checkIn("m", "2024-01-29", 75)}, "2024-01-29", S::ahead, 14,
       0.75},
      {"a day's worth ahead", {checkIn("m", "2024-01-02", 100.0 * 2 / 56)}, "2024-01-02", S::ahead,
       1, 2.0 / 56},
      {"the target reached, long after the end", {checkIn("m", "2024-01-10", 100)}, "2024-06-01",
       S::done, 0, 1},
      {"no reading yet", {}, "2024-01-29", S::none, std::nullopt, std::nullopt},
      {"only a reading after today", {checkIn("m", "2024-02-01", 50)}, "2024-01-29", S::none,
       std::nullopt, std::nullopt},
  };
  // Reaching the target gives done with 0 days, even well after the end date; a reading dated
  // after ref counts as no reading.
  for (const auto& c : cases) {
    const Scored plan = numberGoal(c.readings);
    const Pace pace = goalPace(plan.index, plan.goals[0], c.ref);
    EXPECT_EQ(pace.status, c.status) << c.what;
    EXPECT_EQ(pace.days, c.days) << c.what;
    EXPECT_EQ(pace.progress.has_value(), c.progress.has_value()) << c.what;
    if (pace.progress && c.progress) EXPECT_DOUBLE_EQ(*pace.progress, *c.progress) << c.what;
    // firstWeek is left unset for number goals, whatever their status.
    EXPECT_FALSE(pace.firstWeek) << c.what;
  }
}

// 2023-12-25 is 7 days before the start, so daysLeft is 7 + 56 = 63 and elapsed is held at 0;
// 2024-01-15 is 14 of 56 days in, giving 0.25; after the end daysLeft stays 0 and elapsed 1.
TEST(GoalPace, TheCommonFieldsCountDaysAndStayInRange) {
  const Scored plan = numberGoal({});
  const struct {
    DateKey ref;
    int daysLeft;
    double elapsed;
  } cases[] = {{"2023-12-25", 63, 0}, {"2024-01-15", 42, 0.25}, {"2024-02-26", 0, 1},
               {"2024-03-10", 0, 1}};
  for (const auto& c : cases) {
    const Pace pace = goalPace(plan.index, plan.goals[0], c.ref);
    EXPECT_EQ(pace.totalDays, 56) << c.ref;
    EXPECT_EQ(pace.daysLeft, c.daysLeft) << c.ref;
    EXPECT_DOUBLE_EQ(pace.elapsed, c.elapsed) << c.ref;
  }
}

// An end on or before the start still gives totalDays 1, so a 40% reading leaves the day count to
// elapsed alone.
TEST(GoalPace, AGoalWhoseEndIsNotAfterItsStartStillHasOneDay) {
  const struct {
    DateKey end;
    DateKey ref;
    double elapsed;
    S status;
    int days;
  } cases[] = {
      {"2024-01-10", "2024-01-10", 0, S::onPace, 0},  // round(0.4 × 1) = 0
      {"2024-01-10", "2024-01-12", 1, S::behind, 1},  // round(-0.6 × 1) = -1
      {"2024-01-01", "2024-01-10", 0, S::onPace, 0},
  };
  for (const auto& c : cases) {
    const Scored plan({goal("g", ScorecardId::healthy, 1, "2024-01-10", c.end)},
                      {measure("m", "g", K::moveNumber, 100, Period::week, 0)},
                      {checkIn("m", "2024-01-10", 40)});
    const Pace pace = goalPace(plan.index, plan.goals[0], c.ref);
    EXPECT_EQ(pace.totalDays, 1) << c.end << " " << c.ref;
    EXPECT_EQ(pace.daysLeft, 0) << c.end << " " << c.ref;
    EXPECT_EQ(pace.elapsed, c.elapsed) << c.end << " " << c.ref;
    EXPECT_EQ(pace.status, c.status) << c.end << " " << c.ref;
    EXPECT_EQ(pace.days, c.days) << c.end << " " << c.ref;
  }
}

// Until it is done, a one-time thing has progress 0 and no day count; once its end date has
// passed, the days since the end are the days behind (02-26 to 02-29 is 3).
TEST(GoalPace, AOneTimeThingIsOnPaceUntilItsEndDatePasses) {
  const auto thing = [](std::vector<CheckIn> done) {
    return Scored({goal("g", ScorecardId::healthy, 1, "2024-01-01", "2024-02-26")},
                  {measure("m", "g", K::doneOrNot, 1)}, std::move(done));
  };
  const struct {
    const char* what;
    std::vector<CheckIn> done;
    DateKey ref;
    S status;
    std::optional<int> days;
    double progress;
  } cases[] = {
      {"not done, three days after the end", {}, "2024-02-29", S::behind, 3, 0},
      {"not done, on the end date", {}, "2024-02-26", S::onPace, std::nullopt, 0},
      {"not done, under way", {}, "2024-01-20", S::onPace, std::nullopt, 0},
      {"done weeks ago", {checkIn("m", "2024-01-05", 1)}, "2024-02-29", S::done, 0, 1},
  };
  for (const auto& c : cases) {
    const Scored plan = thing(c.done);
    const Pace pace = goalPace(plan.index, plan.goals[0], c.ref);
    EXPECT_EQ(pace.status, c.status) << c.what;
    EXPECT_EQ(pace.days, c.days) << c.what;
    EXPECT_EQ(pace.progress, c.progress) << c.what;
  }
}

// With a weekly target of 1,000, 694 scores 69.4, which reads 69 and is under Good. Two such weeks
// in a row make the goal behind; one week, or a Good week last week, keeps it on pace.
TEST(GoalPace, OtherGoalsAreBehindAfterTwoWeeksInARowUnderGood) {
  // Today is Wednesday 2024-02-14: last week is that of 02-05, the one before
  // that of 01-29. A weekly count of 1,000 makes each week's total its score.
  const auto counting = [](std::vector<CheckIn> checkIns, DateKey start = "2024-01-01") {
    return Scored({goal("g", ScorecardId::healthy, 1, std::move(start), "2024-06-30")},
                  {measure("m", "g", K::howOften, 1000)}, std::move(checkIns));
  };
  const struct {
    const char* what;
    std::vector<CheckIn> checkIns;
    S status;
  } cases[] = {
      {"65 after 69.4", {checkIn("m", "2024-01-29", 694), checkIn("m", "2024-02-05", 650)}, S::behind},
      {"65 after nothing", {checkIn("m", "2024-02-05", 650)}, S::onPace},
      {"65 after 69.5, which reads 70",
       {checkIn("m", "2024-01-29", 695), checkIn("m", "2024-02-05", 650)}, S::onPace},
      {"90 after 30", {checkIn("m", "2024-01-29", 300), checkIn("m", "2024-02-05", 900)}, S::onPace},
      {"only this week", {checkIn("m", "2024-02-12", 900)}, S::none},
  };
  for (const auto& c : cases) {
    const Scored plan = counting(c.checkIns);
    const Pace pace = goalPace(plan.index, plan.goals[0], "2024-02-14");
    EXPECT_EQ(pace.status, c.status) << c.what;
    // Week-by-week goals never carry a day count or progress.
    EXPECT_EQ(pace.days, std::nullopt) << c.what;
    EXPECT_EQ(pace.progress, std::nullopt) << c.what;
  }
}

// With no check-ins, a start in the current week or a later one counts as the first week; a start
// a week earlier gives the plain "No check-in yet".
TEST(GoalPace, AGoalNotYetUnderWayIsInItsFirstWeek) {
  const struct {
    DateKey start;
    bool firstWeek;
  } cases[] = {{"2024-02-19", true}, {"2024-02-12", true}, {"2024-02-05", false}};
  for (const auto& c : cases) {
    const Scored plan({goal("g", ScorecardId::healthy, 1, c.start, "2024-06-30")},
                      {measure("m", "g", K::howOften, 3)}, {});
    const Pace pace = goalPace(plan.index, plan.goals[0], "2024-02-14");
    EXPECT_EQ(pace.status, S::none) << c.start;
    EXPECT_EQ(pace.firstWeek, c.firstWeek) << c.start;
    EXPECT_EQ(paceText(pace), c.firstWeek ? "First week under way" : "No check-in yet") << c.start;
  }
}

// One day takes the singular, a missing count drops the number, and counts get thousands
// separators.
TEST(PaceText, ThePaceInWords) {
  const auto pace = [](S status, std::optional<int> days) {
    Pace p;
    p.status = status;
    p.days = days;
    return p;
  };
  const struct {
    Pace pace;
    const char* text;
  } cases[] = {
      {pace(S::ahead, 3), "3 days ahead of pace"}, {pace(S::ahead, 1), "1 day ahead of pace"},
      {pace(S::ahead, std::nullopt), "Ahead of pace"}, {pace(S::behind, 14), "14 days behind pace"},
      {pace(S::behind, std::nullopt), "Behind pace"},  {pace(S::onPace, 0), "On pace"},
      {pace(S::done, 0), "Done"},                      {pace(S::none, std::nullopt), "No check-in yet"},
      {pace(S::behind, 1200), "1,200 days behind pace"},
  };
  for (const auto& c : cases) EXPECT_EQ(paceText(c.pace), c.text);
}

TEST(DaysLeftText, HowLongAGoalStillRuns) {
  const struct {
    int daysLeft;
    bool ended;
    const char* text;
  } cases[] = {{12, false, "12 days left"}, {1, false, "1 day left"}, {0, false, "Ends today"},
               {-3, false, "Ends today"},   {0, true, "Ended"},       {5, true, "Ended"}};
  for (const auto& c : cases) EXPECT_EQ(daysLeftText(c.daysLeft, c.ended), c.text);
}

}  // namespace
}  // namespace lumaro
