/*
 * Tests the week scores: a goal's score from its measures' check-ins, which goals a scorecard
 * ranks and which it borrows through alsoIn, the scorecard's score weighted by position, and the
 * plan's mean over scorecards. The helpers build a Scored plan in which each goal has a single
 * measure, so the check-in value handed in sets that goal's score. Every scoring call reads the
 * plan's index together with a week key. Each case checks either an exact score or that no score
 * exists at all.
 */
#include "scoring/week_scores.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using fixture::checkIn;
using fixture::goal;
using fixture::measure;
using fixture::Scored;
using K = MeasureKind;
using S = ScorecardId;

// Every check-in in these tests is dated inside this week. The one other week key asked about
// below has no check-ins at all.
const WeekKey kWeek = "2024-01-08";

// A goal with one count-to-ten measure that scores `score` in kWeek (none for
// no check-in), so each goal's week score is exactly the number given.
struct ScoredGoal {
  Goal goal;
  std::optional<double> score;
};

// Each goal gets a howOften measure with id "m-" plus the goal id and a target of 100, so the
// value checked in is meant to come out as the goal's score.
Scored planOf(const std::vector<ScoredGoal>& goals) {
  std::vector<Goal> gs;
  std::vector<Measure> ms;
  std::vector<CheckIn> cs;
  for (const ScoredGoal& g : goals) {
    gs.push_back(g.goal);
    ms.push_back(measure("m-" + g.goal.id, g.goal.id, K::howOften, 100));
    // A goal given no score gets no check-in, which leaves it unscored rather than scored zero.
    if (g.score) cs.push_back(checkIn("m-" + g.goal.id, "2024-01-09", *g.score));
  }
  return Scored(gs, ms, cs);
}

// createdAt defaults to 0 and state to active, so a case sets only what its ordering or filtering
// depends on.
Goal ranked(std::string id, S scorecard, double rank, Time createdAt = 0,
            GoalState state = GoalState::active) {
  Goal g = goal(std::move(id), scorecard, rank);
  g.createdAt = createdAt;
  g.state = state;
  return g;
}

// Replaces whatever alsoIn list the goal had before.
Goal alsoIn(Goal g, std::vector<S> others) {
  g.alsoIn = std::move(others);
  return g;
}

std::vector<std::string> idsOf(const std::vector<const Goal*>& goals) {
  std::vector<std::string> ids;
  for (const Goal* g : goals) ids.push_back(g->id);
  return ids;
}

// a is 4 of 4 and b is 5 of 10, giving 100 and 50 with a mean of 75. The stayUnder measure c has
// no check-in and is left out of the mean rather than counted as zero.
TEST(GoalWeekScore, IsThePlainMeanOfItsScoredMeasures) {
  const Scored plan({goal("g")},
                    {measure("a", "g", K::howOften, 4), measure("b", "g", K::howMuch, 10),
                     measure("c", "g", K::stayUnder, 2)},
                    {checkIn("a", "2024-01-09", 4), checkIn("b", "2024-01-10", 5)});
  EXPECT_DOUBLE_EQ(*goalWeekScore(plan.index, plan.goals[0], kWeek), 75);
  // With the day limit only a's check-in falls inside it, so the mean is a's 100 alone.
  EXPECT_DOUBLE_EQ(*goalWeekScore(plan.index, plan.goals[0], kWeek, DateKey("2024-01-09")), 100);
  // A week with no check-ins gives no score, not zero.
  EXPECT_FALSE(goalWeekScore(plan.index, plan.goals[0], "2024-01-01"));
}

// The goal has ended, so the doneOrNot measure that was never checked in counts as 0, and (100 +
// 0) ÷ 2 gives 50. As of a day before the end it is left out, giving 100.
TEST(GoalWeekScore, AThingNeverDoneCountsAsZeroOnceTheGoalHasEnded) {
  Goal ended = goal("g", S::healthy, 1, "2023-10-02", "2024-01-10");
  const Scored plan({ended},
                    {measure("a", "g", K::howOften, 4), measure("b", "g", K::doneOrNot, 1)},
                    {checkIn("a", "2024-01-09", 4)});
  EXPECT_DOUBLE_EQ(*goalWeekScore(plan.index, plan.goals[0], kWeek), 50);
  EXPECT_DOUBLE_EQ(*goalWeekScore(plan.index, plan.goals[0], kWeek, DateKey("2024-01-09")), 100);
}

// Rank 1 comes before rank 3, and the tie at rank 1 goes to the lower createdAt: 10 before 20. The
// money goal, the later goal and the done goal are all dropped.
TEST(ScorecardGoals, AreTheActiveGoalsByRankThenAge) {
  const std::vector<Goal> goals = {
      ranked("third", S::healthy, 3),
      ranked("firstYounger", S::healthy, 1, 20),
      ranked("other", S::money, 1),
      ranked("later", S::healthy, 2, 0, GoalState::later),
      ranked("firstOlder", S::healthy, 1, 10),
      ranked("done", S::healthy, 1, 0, GoalState::done),
  };
  EXPECT_EQ(idsOf(scorecardGoals(goals, S::healthy)),
            (std::vector<std::string>{"firstOlder", "firstYounger", "third"}));
}

// a and d are active elsewhere and name healthy. b names another scorecard, c is in later, and e
// belongs to healthy itself, so only a and d are returned.
TEST(AlsoInGoals, AreActiveGoalsOfOtherScorecardsThatNameThisOne) {
  const std::vector<Goal> goals = {
      alsoIn(ranked("a", S::money, 1), {S::healthy}),
      alsoIn(ranked("b", S::people, 1), {S::better}),
      alsoIn(ranked("c", S::better, 1, 0, GoalState::later), {S::healthy}),
      alsoIn(ranked("d", S::people, 2), {S::money, S::healthy}),
      alsoIn(ranked("e", S::healthy, 1), {S::healthy}),  // its own scorecard counts it by rank
  };
  EXPECT_EQ(idsOf(alsoInGoals(goals, S::healthy)), (std::vector<std::string>{"a", "d"}));
}

TEST(ScorecardWeekScore, WeighsRankedGoalsByTheirPosition) {
  struct Case {
    const char* what;
    std::vector<ScoredGoal> goals;
    std::optional<double> expected;
  };
  // Weights run from the goal count down to 1 by sorted position. Three goals: (3×90 + 2×60 +
  // 1×30) ÷ 6 = 70. With the middle goal unscored, its weight leaves the sum and it still holds
  // its place: (3×90 + 1×30) ÷ 4 = 75. Equal ranks: old weighs 2 and young 1, so (180 + 30) ÷ 3 =
  // 70.
  const Case cases[] = {
      {"three ranked goals",
       {{ranked("a", S::healthy, 1), 90},
        {ranked("b", S::healthy, 2), 60},
        {ranked("c", S::healthy, 3), 30}},
       70},
      {"the middle goal unscored",
       {{ranked("a", S::healthy, 1), 90},
        {ranked("b", S::healthy, 2), std::nullopt},
        {ranked("c", S::healthy, 3), 30}},
       75},
      {"weights follow the order, not the rank numbers",
       {{ranked("c", S::healthy, 9), 30},
        {ranked("a", S::healthy, 2), 90},
        {ranked("b", S::healthy, 5), 60}},
       70},
      {"equal ranks go by creation time",
       {{ranked("young", S::healthy, 1, 200), 30}, {ranked("old", S::healthy, 1, 100), 90}},
       70},
      {"goals not active do not count",
       {{ranked("a", S::healthy, 1), 90},
        {ranked("b", S::healthy, 2, 0, GoalState::later), 0},
        {ranked("c", S::healthy, 3, 0, GoalState::done), 0}},
       90},
      {"goals of other scorecards do not count", {{ranked("a", S::money, 1), 90}}, std::nullopt},
      {"no goal scored", {{ranked("a", S::healthy, 1), std::nullopt}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const Scored plan = planOf(c.goals);
    const std::optional<double> score = scorecardWeekScore(plan.index, S::healthy, kWeek);
    // ASSERT ends the case on a mismatch in presence, so the value is read only when both sides
    // hold one.
    ASSERT_EQ(score.has_value(), c.expected.has_value()) << c.what;
    if (score) {
      EXPECT_DOUBLE_EQ(*score, *c.expected) << c.what;
    }
  }
}

TEST(ScorecardWeekScore, CountsGoalsSharedThroughAlsoInWithWeightOne) {
  // Only scored through alsoIn: the scorecard takes that goal's score.
  const Scored shared = planOf({{alsoIn(ranked("m", S::money, 1), {S::healthy}), 64},
                                {ranked("h", S::healthy, 1), std::nullopt}});
  // h is ranked but unscored, so it adds nothing to the sum or the divisor, and the shared goal's
  // 64 stands alone.
  EXPECT_DOUBLE_EQ(*scorecardWeekScore(shared.index, S::healthy, kWeek), 64);

  // Two ranked goals weigh 2 and 1, the shared one 1: (2×90 + 1×60 + 1×30) ÷ 4.
  const Scored mixed = planOf({{ranked("a", S::healthy, 1), 90},
                               {alsoIn(ranked("x", S::people, 1), {S::healthy}), 30},
                               {ranked("b", S::healthy, 2), 60}});
  EXPECT_DOUBLE_EQ(*scorecardWeekScore(mixed.index, S::healthy, kWeek), 67.5);
}

TEST(PlanWeekScore, IsThePlainMeanOfTheScoredScorecards) {
  const Scored one = planOf({{ranked("a", S::money, 1), 64}});
  EXPECT_DOUBLE_EQ(*planWeekScore(one.index, kWeek), 64);

  // However many goals a scorecard has, it weighs the same.
  const Scored three = planOf({{ranked("a", S::healthy, 1), 90},
                               {ranked("b", S::healthy, 2), 90},
                               {ranked("c", S::people, 1), 60},
                               {ranked("d", S::better, 1), 30}});
  // healthy's two goals give 90, people gives 60 and better gives 30, so the plain mean is (90 +
  // 60 + 30) ÷ 3 = 60.
  EXPECT_DOUBLE_EQ(*planWeekScore(three.index, kWeek), 60);

  const Scored none = planOf({{ranked("a", S::healthy, 1), std::nullopt}});
  // With no scorecard scored, the plan has no score rather than zero.
  EXPECT_FALSE(planWeekScore(none.index, kWeek));
}

}  // namespace
}  // namespace lumaro
