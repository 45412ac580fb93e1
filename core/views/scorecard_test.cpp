/*
 * Tests buildScorecard and scorecardWhy on small plans made with views_fixture. Each plan is
 * wrapped in Scored so it has a score index, and is then viewed as of kToday. addGoal gives every
 * goal one four-days-a-week measure, with the same number of check-ins in last week and the week
 * before, so the expected numbers can be worked out by hand. The checks cover rank order and row
 * wording, picks and the lead sentence, figures, effort by area, the six-goal limit, and the "why"
 * rows adding up to the engine's score.
 */
#include "views/scorecard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scoring/calendar.h"
#include "scoring/week_scores.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// Every check-in date in these tests is chosen relative to this day, and the week label "Dec 7 to
// Dec 13" follows from it.
const DateKey kToday = "2026-12-16";  // a Wednesday; last week is Dec 7 to Dec 13

// A healthy goal at `rank` with one measure of four days a week, checked in on
// `days` days of last week (and of the week before).
void addGoal(Plan& plan, const std::string& id, double rank, int days, GoalState state = GoalState::active,
             ScorecardId scorecard = ScorecardId::healthy) {
  plan.goals.push_back(goal(id, scorecard, rank, state));
  // The area is fixed so the effort and "alsoIn" tests can expect "My Body".
  plan.goals.back().area = "My Body";
  plan.measures.push_back(measure(id + "-m", id));
  // Day d of each week gets one check-in, so days = 4 meets the target of 4 and days = 0 adds none
  // at all.
  for (int d = 0; d < days; ++d) {
    plan.checkIns.push_back(checkIn(id + "-m", addDays("2026-12-07", d)));
    plan.checkIns.push_back(checkIn(id + "-m", addDays("2026-11-30", d)));
  }
}

// The ids of the ranked rows, in the order the view lists them.
std::vector<std::string> rowIds(const ScorecardView& view) {
  std::vector<std::string> ids;
  for (const ScorecardGoalRow& row : view.goals) ids.push_back(row.goalId);
  return ids;
}

// The goals are added out of rank order (3, 1, 2), so the expected a, b, c shows that the view
// sorts by rank and not by insertion. Only goal a has a journal entry, which gives "1 entry" for a
// and "0 entries" for b. The "of 6" in goalsCount is the limit on active goals that
// SixActiveGoalsMakeLaterWaitForRoom reaches.
TEST(BuildScorecard, GoalsInRankOrderWithTheirRowWords) {
  Plan plan;
  addGoal(plan, "c", 3, 1);
  addGoal(plan, "a", 1, 4);
  addGoal(plan, "b", 2, 2);
  JournalEntry entry;
  entry.id = "j1";
  entry.date = "2026-12-10";
  entry.goalId = "a";
  plan.journal.push_back(entry);
  Scored scored(std::move(plan));
  const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::healthy});

  EXPECT_EQ(rowIds(view), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(view.goalsCount, "3 of 6 active");
  ASSERT_TRUE(view.hint);
  EXPECT_EQ(*view.hint, "Drag, or use the arrows, to put what matters most first. Rank 1 counts the most in the score.");
  const ScorecardGoalRow& first = view.goals[0];
  EXPECT_EQ(first.rankTitle, "Rank 1 of 3");
  // Goal a has 4 of its 4 days, so its ring is full (1.0) and its label reads 100%.
  EXPECT_EQ(first.ringLabel, first.reading.word + ", 100%");
  EXPECT_DOUBLE_EQ(first.ring, 1.0);
  EXPECT_EQ(first.journalLabel, "Journal for Goal a: 1 entry");
  EXPECT_EQ(view.goals[1].journalTitle, "Journal: 0 entries");
  EXPECT_EQ(first.dragLabel, "Drag to change the rank of Goal a");
  EXPECT_EQ(view.goals[2].downLabel, "Move down: Goal c");
  // The announcement text keeps its {goal}, {n} and {m} placeholders for the page to fill in.
  EXPECT_EQ(view.announce.pickUp, "Picked up {goal}, rank {n} of {m}.");
}

// With a single goal there is nothing to reorder, so no drag hint is given.
TEST(BuildScorecard, OneGoalHasNoRankingHint) {
  Plan plan;
  addGoal(plan, "a", 1, 4);
  Scored scored(std::move(plan));
  const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::healthy});
  EXPECT_FALSE(view.hint);
  EXPECT_EQ(view.goals.size(), 1u);
}

// The "why" rows add up to the score the scoring engine gives, whatever the
// order; moving a low goal to the top lowers the score.
TEST(ScorecardWhy, RowsAddUpToTheEnginesScoreInEveryOrder) {
  // Each case sets the ranks of a, b and c and names the one goal expected to be marked as pulling
  // the score down.
  const struct {
    const char* name;
    double ranks[3];  // of a (4 days), b (2 days), c (1 day)
    const char* pulledDown;
  } cases[] = {
      {"best first", {1, 2, 3}, "b"},
      {"worst first", {3, 2, 1}, "c"},
      {"middle first", {2, 1, 3}, "b"},
  };
  std::optional<double> bestFirst;
  for (const auto& c : cases) {
    Plan plan;
    addGoal(plan, "a", c.ranks[0], 4);
    addGoal(plan, "b", c.ranks[1], 2);
    addGoal(plan, "c", c.ranks[2], 1);
    // This goal lives in the people scorecard and also counts in healthy. The checks below expect
    // it as the last why row with weight 1, whatever the ranks of the others.
    addGoal(plan, "elsewhere", 1, 3, GoalState::active, ScorecardId::people);
    plan.goals.back().alsoIn = {ScorecardId::healthy};
    Scored scored(std::move(plan));
    const ScorecardWhy why = scorecardWhy(scored.plan, scored.index, ScorecardId::healthy, kToday);
    // The engine's score for the last full week, the same week the why breakdown explains.
    const auto engine = scorecardWeekScore(scored.index, ScorecardId::healthy, pastWeeks(1, kToday).front());
    ASSERT_TRUE(engine) << c.name;
    ASSERT_TRUE(why.score) << c.name;
    double sum = 0;
    double shares = 0;
    for (const ScorecardWhyRow& row : why.rows) {
      sum += row.points;
      shares += row.share;
    }
    // Each row's points are its share of the score, so the rows must add up to the engine's score,
    // and the shares must add up to 1.
    EXPECT_NEAR(sum, *engine, 1e-9) << c.name;
    EXPECT_NEAR(*why.score, *engine, 1e-9) << c.name;
    EXPECT_NEAR(shares, 1, 1e-9) << c.name;
    ASSERT_EQ(why.rows.size(), 4u) << c.name;
    EXPECT_EQ(why.rows.back().goalId, "elsewhere") << c.name;
    EXPECT_EQ(why.rows.back().weight, 1) << c.name;
    EXPECT_EQ(why.week, "Dec 7 to Dec 13");
    for (const ScorecardWhyRow& row : why.rows)
      EXPECT_EQ(row.pulledDown, row.goalId == c.pulledDown) << c.name << " " << row.goalId;
    ASSERT_TRUE(why.pulledDown);
    // The first case's score is kept, and every later ordering must give a different score, which
    // shows that rank weighting changes the result.
    if (!bestFirst) bestFirst = engine;
    else EXPECT_NE(*engine, *bestFirst) << c.name;
  }
}

// The goal has a measure but no check-ins, so there is no score: the why has one row reading "No
// score" and no goal is marked as pulling down.
TEST(ScorecardWhy, NoCheckInLastWeekExplainsThereIsNoScore) {
  Plan plan;
  plan.goals.push_back(goal("a"));
  plan.measures.push_back(measure("a-m", "a"));
  Scored scored(std::move(plan));
  const ScorecardWhy why = scorecardWhy(scored.plan, scored.index, ScorecardId::healthy, kToday);
  EXPECT_FALSE(why.score);
  EXPECT_FALSE(why.pulledDown);
  ASSERT_EQ(why.rows.size(), 1u);
  EXPECT_EQ(why.rows[0].scoreText, "No score");
}

// Goal gi gets rank i + 1. An empty best or attention means no pick. In "best and worst", g0 (4
// days) is best and g1 (1 day) needs attention, and no lead sentence is given.
TEST(BuildScorecard, PicksAndTheirLead) {
  const struct {
    const char* name;
    std::vector<int> days;  // per ranked goal, last week's days of four
    const char* best;
    const char* attention;
    std::optional<std::string> sentence;
  } cases[] = {
      {"none scored", {}, "", "", "Check in to see what is working here."},
      {"one good", {4}, "", "", "Your goal here is Good or better."},
      {"one low", {1}, "", "", "One small change is enough to start."},
      {"all good", {3, 4}, "g1", "", "Every goal here is Good or better."},
      {"best and worst", {4, 1, 2}, "g0", "g1", std::nullopt},
      {"none good", {1, 2}, "", "g0", "One small change is enough to start."},
  };
  for (const auto& c : cases) {
    Plan plan;
    for (std::size_t i = 0; i < c.days.size(); ++i)
      addGoal(plan, "g" + std::to_string(i), static_cast<double>(i + 1), c.days[i]);
    Scored scored(std::move(plan));
    const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::healthy});
    EXPECT_EQ(view.best ? view.best->goalId : "", c.best) << c.name;
    EXPECT_EQ(view.attention ? view.attention->goalId : "", c.attention) << c.name;
    EXPECT_EQ(view.sentence, c.sentence) << c.name;
  }
}

// addGoal puts 4 check-ins in each week, and one more on Dec 11 makes last week 5 against 4. That
// gives "+1" and Trend::up, while the score stays at 100% in both weeks.
TEST(BuildScorecard, FourFiguresAgainstTheWeekBefore) {
  Plan plan;
  addGoal(plan, "a", 1, 4);
  plan.checkIns.push_back(checkIn("a-m", "2026-12-11", 1));  // a fifth check-in last week
  Scored scored(std::move(plan));
  const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::healthy});
  ASSERT_EQ(view.figures.size(), 4u);
  EXPECT_EQ(view.figures[0].label, "Score last week");
  EXPECT_EQ(view.figures[0].value, "100%");
  EXPECT_EQ(view.figures[0].before, "Week before: 100%");
  EXPECT_EQ(view.figures[1].value, "5");
  EXPECT_EQ(view.figures[1].before, "Week before: 4");
  EXPECT_EQ(view.figures[1].changeText, "+1");
  EXPECT_EQ(view.figures[1].change, Trend::up);
  EXPECT_EQ(view.figures[2].label, "Goals on pace");
  EXPECT_EQ(view.figures[3].label, "Longest goal streak");
}

// The only goal belongs to another scorecard, so hasGoals is true while the ranked list is empty.
// The chart is not empty because that goal's check-ins count here.
TEST(BuildScorecard, OnlyAnAlsoInGoal) {
  Plan plan;
  addGoal(plan, "p", 1, 3, GoalState::active, ScorecardId::people);
  plan.goals.back().alsoIn = {ScorecardId::healthy};
  Scored scored(std::move(plan));
  const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::healthy});
  EXPECT_TRUE(view.hasGoals);
  EXPECT_TRUE(view.goals.empty());
  ASSERT_TRUE(view.onlyAlso);
  EXPECT_EQ(*view.onlyAlso, "No goal lives in Healthy Me yet. The goals below count here from another scorecard.");
  ASSERT_EQ(view.alsoIn.size(), 1u);
  EXPECT_EQ(view.alsoIn[0].line, "My Body, from Me and People");
  EXPECT_FALSE(view.chartEmpty);
}

// Goal a has 2 days × 2 weeks = 4 check-ins and old has 3 × 2 = 6, so the total is 10. "Long gone"
// is not one of the scorecard's areas, so it is added after them with count 6, and its bar of 100
// is the largest count.
TEST(BuildScorecard, EffortByAreaKeepsAnOldAreaAfterTheCurrentOnes) {
  Plan plan;
  addGoal(plan, "a", 1, 2);
  addGoal(plan, "old", 2, 3);
  plan.goals.back().area = "Long gone";
  Scored scored(std::move(plan));
  const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::healthy});
  ASSERT_EQ(view.effort.size(), view.areas.size() + 1);
  EXPECT_EQ(view.effortTitle, "Effort by area");
  EXPECT_EQ(view.effortTotal, "10 check-ins");
  const ScorecardEffortRow& last = view.effort.back();
  EXPECT_EQ(last.area, "Long gone");
  EXPECT_EQ(last.count, 6);
  EXPECT_EQ(last.goals, "1 goal");
  EXPECT_EQ(last.bar, 100);
  for (std::size_t i = 0; i < view.areas.size(); ++i) {
    EXPECT_EQ(view.effort[i].area, view.areas[i]);
    if (view.effort[i].count == 0) {
      EXPECT_FALSE(view.effort[i].bar);
      EXPECT_EQ(view.effort[i].goals, "No active goal");
    }
  }
}

// Goals g1 to g6 each get 2 days, which fills all six active places. The "later" and "done" goals
// add no check-ins and are counted in their own lists.
TEST(BuildScorecard, SixActiveGoalsMakeLaterWaitForRoom) {
  Plan plan;
  for (int i = 1; i <= 6; ++i) addGoal(plan, "g" + std::to_string(i), i, 2);
  addGoal(plan, "resting", 1, 0, GoalState::later);
  addGoal(plan, "finished", 1, 0, GoalState::done);
  Scored scored(std::move(plan));
  const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::healthy});
  EXPECT_TRUE(view.full);
  ASSERT_TRUE(view.fullLine);
  EXPECT_EQ(*view.fullLine, "6 goals are already active here. Move one to Later or Done to make room.");
  EXPECT_EQ(view.laterCount, "1 goal");
  ASSERT_EQ(view.later.size(), 1u);
  EXPECT_EQ(view.later[0].makeActive, "Make active: Goal resting");
  EXPECT_EQ(view.doneCount, "1 goal");
  EXPECT_EQ(view.goals.size(), 6u);
}

// An empty plan still gives a complete view, here for the money scorecard, with wording that
// invites a first goal.
TEST(BuildScorecard, NoGoalsAtAll) {
  Scored scored{Plan{}};
  const ScorecardView view = buildScorecard(scored.plan, scored.index, kToday, {ScorecardId::money});
  EXPECT_FALSE(view.hasGoals);
  EXPECT_EQ(view.addFirst, "Add your first goal in Money and Me");
  EXPECT_EQ(view.reading.scoreText, "No score yet");
  EXPECT_EQ(view.chartEmpty, "The two lines appear after the first full week with a check-in.");
}

}  // namespace
}  // namespace lumaro
