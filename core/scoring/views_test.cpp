/*
 * Tests the score views against small plans built by the fixture, with today fixed on a Wednesday.
 * makeView is checked on raw series; goalView, scorecardView and planView are checked on check-ins
 * placed in chosen weeks. planViewOf is checked against planView on several reference days, and
 * measureView on a moved number whose readings carry forward.
 */
#include "scoring/views.h"

#include <gtest/gtest.h>

#include "scoring/faces.h"
#include "scoring/plan_fixture.h"
#include "scoring/plan_view.h"

namespace lumaro {
namespace {

using fixture::checkIn;
using fixture::goal;
using fixture::measure;
using fixture::Scored;
using K = MeasureKind;
using S = ScorecardId;

// Wednesday of the week of 2024-02-12; last week is that of 2024-02-05.
const DateKey kToday = "2024-02-14";

// One measure with target 100 whose check-in values add up, so a week's sum reads straight as its
// score: 30 + 30 gives 60 below.
Scored countingGoal(std::vector<CheckIn> checkIns, DateKey start = "2023-06-05") {
  return Scored({goal("g", S::healthy, 1, std::move(start), "2024-12-31")},
                {measure("m", "g", K::howOften, 100)}, std::move(checkIns));
}

TEST(MakeView, TheLastCompletedWeekIsTheHeadline) {
  // The none in the middle does not matter; only the last two entries, 74.6 and 70.4, feed the
  // headline and the change.
  const ScoreView view = makeView({60, std::nullopt, 70.4, 74.6}, 20);
  EXPECT_EQ(view.score, 74.6);
  EXPECT_FALSE(view.provisional);
  EXPECT_EQ(view.previous, 70.4);
  EXPECT_EQ(view.delta, 5);
  EXPECT_EQ(view.trend, Trend::up);
  EXPECT_EQ(view.soFar, 20);
  EXPECT_EQ(view.series.size(), 4u);
}

// Each case has an expected headline and flag. In the first, last week is none, so so-far 40 wins
// over the 80 two weeks back. In the last, last week's 80 wins over so-far 40.
TEST(MakeView, ThisWeekSoFarStandsInOnlyWhileLastWeekHasNoScore) {
  struct Case {
    const char* what;
    std::vector<std::optional<double>> series;
    std::optional<double> soFar;
    std::optional<double> score;
    bool provisional;
  };
  const Case cases[] = {
      {"last week unscored, this week scored", {80, std::nullopt}, 40, 40, true},
      {"nothing at all", {std::nullopt, std::nullopt}, std::nullopt, std::nullopt, false},
      {"an empty series", {}, 55, 55, true},
      {"last week scored", {std::nullopt, 80}, 40, 80, false},
  };
  for (const Case& c : cases) {
    const ScoreView view = makeView(c.series, c.soFar);
    EXPECT_EQ(view.score, c.score) << c.what;
    EXPECT_EQ(view.provisional, c.provisional) << c.what;
  }
}

// Three series with no scored week before last: [none, 80], [80], and [none], where the headline
// comes from so-far instead.
TEST(MakeView, WithoutAWeekBeforeLastThereIsNoChange) {
  for (const ScoreView& view : {makeView({std::nullopt, 80}, std::nullopt), makeView({80}, 40),
                                makeView({std::nullopt}, 40)}) {
    EXPECT_FALSE(view.previous);
    EXPECT_FALSE(view.delta);
    EXPECT_FALSE(view.trend);
  }
}

TEST(GoalView, AGoalWithoutCheckInsHasNoScoreNoFaceAndNoTrend) {
  const Scored plan = countingGoal({});
  const ScoreView view = goalView(plan.index, plan.goals[0], kToday);
  EXPECT_FALSE(view.score);
  EXPECT_FALSE(view.provisional);
  EXPECT_EQ(faceFor(view.score), Face::none);
  EXPECT_FALSE(view.trend);
  // Twelve weeks, all none: the default kViewWeeks with nothing scored.
  EXPECT_EQ(view.series, std::vector<std::optional<double>>(12));
}

TEST(GoalView, ThisWeeksScoreIsProvisionalUntilTheWeekIsOver) {
  // Both check-ins fall in this week, Monday 02-12 and Wednesday 02-14; last week has none.
  const Scored plan =
      countingGoal({checkIn("m", "2024-02-12", 30), checkIn("m", "2024-02-14", 30)});
  const ScoreView during = goalView(plan.index, plan.goals[0], kToday);
  EXPECT_EQ(during.score, 60);
  EXPECT_TRUE(during.provisional);
  EXPECT_EQ(during.soFar, 60);

  // Check-ins dated after the reference day are not yet "so far".
  const ScoreView monday = goalView(plan.index, plan.goals[0], "2024-02-12");
  // On Monday, only Monday's 30 lies in the window that ends at the reference day.
  EXPECT_EQ(monday.score, 30);

  // A week later the week of 02-12 is the last completed week. Its 60 becomes the headline, and
  // the new week has no check-ins, so there is no so-far.
  const ScoreView after = goalView(plan.index, plan.goals[0], "2024-02-19");
  EXPECT_EQ(after.score, 60);
  EXPECT_FALSE(after.provisional);
  EXPECT_FALSE(after.soFar);
  EXPECT_EQ(after.series.back(), 60);
}

TEST(GoalView, TheSeriesCoversTheWeeksAskedForOldestFirst) {
  const Scored plan =
      countingGoal({checkIn("m", "2024-01-16", 50), checkIn("m", "2024-02-06", 80)});
  // The four weeks before 02-12 are 01-15, 01-22, 01-29 and 02-05. The check-in on 01-16 falls in
  // the first and the one on 02-06 in the last.
  const ScoreView view = goalView(plan.index, plan.goals[0], kToday, 4);
  EXPECT_EQ(view.series, (std::vector<std::optional<double>>{50, std::nullopt, std::nullopt, 80}));
  EXPECT_EQ(goalView(plan.index, plan.goals[0], kToday).series.size(), 12u);
}

TEST(GoalView, WeeksBeforeTheGoalsStartWeekHaveNoScore) {
  // Starting on a Thursday, the goal's whole start week counts.
  const Scored plan = countingGoal({checkIn("m", "2024-01-23", 90), checkIn("m", "2024-01-30", 80),
                                    checkIn("m", "2024-02-06", 70)},
                                   "2024-02-01");
  // The start date 02-01 lies in the week of 01-29. So the 01-23 check-in, in the week before,
  // scores none, while 01-30 gives 80 and 02-06 gives 70.
  const ScoreView view = goalView(plan.index, plan.goals[0], kToday, 3);
  EXPECT_EQ(view.series, (std::vector<std::optional<double>>{std::nullopt, 80, 70}));
}

TEST(ScorecardAndPlanViews, ReadTheirWeekScores) {
  Goal health = goal("h", S::healthy, 1);
  Goal money = goal("w", S::money, 1);
  // Week 01-29: only healthy scores, 40. Week 02-05: healthy 80 and money 60. This week: only
  // money, 20 on 02-13. People has no goals.
  const Scored plan({health, money},
                    {measure("mh", "h", K::howOften, 100), measure("mw", "w", K::howOften, 100)},
                    {checkIn("mh", "2024-01-30", 40), checkIn("mh", "2024-02-06", 80),
                     checkIn("mw", "2024-02-06", 60), checkIn("mw", "2024-02-13", 20)});
  const ScoreView healthy = scorecardView(plan.index, S::healthy, kToday, 2);
  EXPECT_EQ(healthy.series, (std::vector<std::optional<double>>{40, 80}));
  EXPECT_EQ(healthy.trend, Trend::up);
  EXPECT_FALSE(healthy.soFar);

  const ScoreView whole = planView(plan.index, kToday, 2);
  // The plan averages the scored scorecards: 40 alone, then (80 + 60) / 2 = 70; so-far is money's
  // 20 alone.
  EXPECT_EQ(whole.series, (std::vector<std::optional<double>>{40, 70}));
  EXPECT_EQ(whole.score, 70);
  EXPECT_EQ(whole.soFar, 20);
  EXPECT_EQ(scorecardView(plan.index, S::people, kToday).score, std::nullopt);
}

TEST(ScorecardAndPlanViews, ThePlansViewFromTheScorecardsViewsIsThePlansViewItself) {
  // Scorecards with and without scores, weeks without any, a provisional week.
  const Scored plan({goal("h", S::healthy, 1), goal("w", S::money, 1), goal("p", S::people, 1, "2024-02-05")},
                    {measure("mh", "h", K::howOften, 3), measure("mw", "w", K::howOften, 100),
                     measure("mp", "p", K::howOften, 2)},
                    {checkIn("mh", "2024-01-16", 1), checkIn("mh", "2024-01-30", 2), checkIn("mw", "2024-02-06", 33),
                     checkIn("mw", "2024-02-13", 20), checkIn("mp", "2024-02-07", 1), checkIn("mp", "2024-02-14", 1)});
  // Days chosen to cover today, a Monday, a Sunday at the week's end, and a day before most
  // check-ins.
  for (const DateKey day : {kToday, DateKey("2024-02-12"), DateKey("2024-02-18"), DateKey("2024-01-10")}) {
    std::vector<ScoreView> cards;
    for (ScorecardId id : kScorecardIds) cards.push_back(scorecardView(plan.index, id, day));
    const ScoreView whole = planView(plan.index, day);
    const ScoreView made = planViewOf(cards);
    EXPECT_EQ(made.series, whole.series) << day;
    EXPECT_EQ(made.soFar, whole.soFar) << day;
    EXPECT_EQ(made.score, whole.score) << day;
    EXPECT_EQ(made.provisional, whole.provisional) << day;
    EXPECT_EQ(made.previous, whole.previous) << day;
    EXPECT_EQ(made.delta, whole.delta) << day;
    EXPECT_EQ(made.trend, whole.trend) << day;
  }
}

TEST(MeasureView, CarriesTheWeekResultsAndTheReadingsTrend) {
  // The goal starts 01-10, in the week of 01-08. The 12-27 reading comes before that week and
  // still carries into it. The expected scores fit a straight line from 90 scoring 0 to the target
  // 80 scoring 100: 89 gives 10 and 82 gives 80.
  const Scored plan({goal("g", S::healthy, 1, "2024-01-10", "2024-12-31")},
                    {measure("m", "g", K::moveNumber, 80, Period::week, 90)},
                    {checkIn("m", "2023-12-27", 89), checkIn("m", "2024-01-24", 85),
                     checkIn("m", "2024-02-07", 84.9), checkIn("m", "2024-02-13", 82)});
  const MeasureView view = measureView(plan.index, plan.measures[0], plan.goals[0], kToday, 6);
  // The six weeks before 02-12, so results[1] is the start week, with no check-in of its own.
  ASSERT_EQ(view.results.size(), 6u);  // the weeks of 01-01 to 02-05
  // The week before the goal's start week is empty, though a reading stands.
  EXPECT_FALSE(view.results[0].actual);
  EXPECT_FALSE(view.series[0]);
  // From the start week on, that reading carries forward.
  EXPECT_EQ(view.results[1].actual, 89);
  EXPECT_EQ(view.results[1].entries, 0);
  EXPECT_DOUBLE_EQ(*view.series[1], 10);

  // 84.9 is read on 02-07. The week of 01-29 has no check-in and carries 01-24's 85.
  EXPECT_EQ(view.lastActual, 84.9);
  EXPECT_EQ(view.prevActual, 85);
  EXPECT_EQ(view.numberTrend, Trend::down);  // the readings have no tolerance
  EXPECT_EQ(view.trend, Trend::level);       // the scores are a point apart
  // This week through Wednesday holds only 02-13's reading of 82.
  EXPECT_EQ(view.soFarResult.actual, 82);
  EXPECT_EQ(view.soFarResult.entries, 1);
  EXPECT_DOUBLE_EQ(*view.soFar, 80);
}

TEST(MeasureView, ReadingsOfMissingWeeksGiveNoNumberTrend) {
  // A count does not carry forward, so the week before 02-06's week has no actual to compare.
  const Scored plan({goal("g")}, {measure("m", "g", K::howOften, 3)},
                    {checkIn("m", "2024-02-06", 2)});
  const MeasureView view = measureView(plan.index, plan.measures[0], plan.goals[0], kToday);
  EXPECT_EQ(view.lastActual, 2);
  EXPECT_FALSE(view.prevActual);
  EXPECT_FALSE(view.numberTrend);
}

}  // namespace
}  // namespace lumaro
