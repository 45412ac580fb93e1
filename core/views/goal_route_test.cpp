/*
 * Checks the route sections against a fixed today: evaluateSummary wording from tables of weekly
 * scores, goalEvaluate lines for each kind of measure, and goalAdjust through buildGoal, both with
 * hand-made choices and with waiting or recently approved course corrections.
 */
#include "views/goal_route.h"

#include <gtest/gtest.h>

#include "scoring/calendar.h"
#include "views/goal.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// The fixture goal's end, Mar 1, is 75 days after this date, as the move-date line expects.
constexpr const char* kToday = "2026-12-16";  // a Wednesday

// In the first case, 80, 75 and 72 average 75.67, read as 76%; the missing week ends a run of 2,
// and 72 starts a new one.
TEST(EvaluateSummary, WhatAGoalCameToOverItsWeeks) {
  using S = std::optional<double>;
  const struct {
    std::vector<S> scores;
    const char* summary;
  } cases[] = {
      {{80, 75, S(), 72},
       "You gave Walk 4 weeks. Over them it came out Good at 76%, with check-ins in 3 of 4 weeks and a best run of 2 "
       "weeks at Good or better."},
      {{60}, "You gave Walk one week. It came out So-so at 60%."},
      {{S(), S()}, "You gave Walk 2 weeks and never checked in on it. That is an answer too: it may not be the goal for "
                   "right now."},
      // A best run is said only over more than two weeks.
      {{80, 92}, "You gave Walk 2 weeks. Over them it came out Great at 86%, with check-ins in 2 of 2 weeks."},
      // 69.5 rounds to 70 for a run of one; the mean, 69.8, reads as 70.
      {{69.5, 50, 90}, "You gave Walk 3 weeks. Over them it came out Good at 70%, with check-ins in 3 of 3 weeks."},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluateSummary("Walk", c.scores), c.summary);
}

// Over Nov 2 to 15, often has 2 and then 1 check-ins, giving 1.5 a week; weight ends at 85; quiet
// has none.
TEST(GoalEvaluate, EachWayToKnowAgainstItsTarget) {
  Plan p;
  p.goals = {goal("g", ScorecardId::healthy, 1, GoalState::active, "2026-11-02")};
  p.goals[0].name = "Walk more";
  p.goals[0].endDate = "2026-11-15";  // two full weeks
  p.measures = {measure("often", "g", MeasureKind::howOften, 4), measure("done", "g", MeasureKind::doneOrNot, 1),
                measure("weight", "g", MeasureKind::moveNumber, 80, Period::week, "kg"),
                measure("quiet", "g", MeasureKind::howOften, 3)};
  p.measures[1].role = MeasureRole::doing;
  p.measures[2].start = 90;
  p.checkIns = {checkIn("often", "2026-11-02"), checkIn("often", "2026-11-03"), checkIn("often", "2026-11-09"),
                checkIn("done", "2026-11-12"), checkIn("weight", "2026-11-04", 88), checkIn("weight", "2026-11-14", 85)};
  Scored s{p};
  const GoalEvaluate evaluate = goalEvaluate(s.index, s.plan.goals[0]);
  // rfind at 0 checks only the opening; the rest of the summary depends on the computed week
  // scores.
  EXPECT_EQ(evaluate.text.rfind("This goal's time was up on Nov 15. You gave Walk more 2 weeks.", 0), 0u)
      << evaluate.text;
  EXPECT_EQ(evaluate.lines, (std::vector<std::string>{
                                "Measure often: 1.5 days a week on average, against 4 days per week",
                                "Measure done: done",
                                "Measure weight: 85 kg at the end, aiming for 80 kg from 90 kg",
                                "Measure quiet: no check-ins",
                            }));
  EXPECT_EQ(evaluate.doneToast, "Walk more is done. 25 points for seeing it through.");
}

// Lower my target is expected for a countable do measure but not when the do measure is
// done-or-not.
TEST(GoalAdjust, HandMadeChoicesWithoutAProposal) {
  const struct {
    const char* name;
    MeasureKind kind;
    std::vector<std::string> labels;
  } cases[] = {
      {"a number to reach", MeasureKind::howOften, {"Add a Me Action", "Move the date", "Lower my target"}},
      {"only a done-or-not", MeasureKind::doneOrNot, {"Add a Me Action", "Move the date"}},
  };
  for (const auto& c : cases) {
    Plan p;
    p.goals = {goal("g")};
    // The "do" measure, and a "get" measure that slipped to 25 last week.
    p.measures = {measure("m", "g", c.kind, c.kind == MeasureKind::doneOrNot ? 1 : 4), measure("k", "g")};
    p.measures[1].role = MeasureRole::getting;
    p.checkIns = {checkIn("k", "2026-12-08")};
    Scored s{p};
    const GoalView view = buildGoal(s.plan, s.index, kToday, {"g"});
    ASSERT_TRUE(view.adjust) << c.name;
    std::vector<std::string> labels;
    for (const RouteChoice& choice : view.adjust->choices) labels.push_back(choice.label);
    EXPECT_EQ(labels, c.labels) << c.name;
    EXPECT_EQ(view.adjust->text, "Plans meet real life. Pick one change so this goal fits the weeks ahead.");
    // choices[1] is Move the date, whose line carries the end date and the days left from kToday.
    EXPECT_EQ(view.adjust->choices[1].line, "Give it more time. It ends Mar 1 now, 75 days left.") << c.name;
  }
}

// Three options: a date move, a target of 3, and a target of 4 that equals the measure's current
// target, as the expectations below show.
Proposal course(std::string id, ProposalState state, Time decidedAt = 0) {
  Proposal p;
  p.id = std::move(id);
  p.kind = ProposalKind::courseCorrection;
  p.goalId = "g";
  p.state = state;
  p.reason = "Last week was Slipping at 25%, so here are two ways to adjust the route.";
  p.options = {{"o1", "Move the date", R"({"type":"moveDate","goalId":"g","endDate":"2027-03-29"})", {}},
               {"o2", "Lower my target", R"({"type":"setTarget","measureId":"m","target":3})", {}},
               {"o3", "Lower it again", R"({"type":"setTarget","measureId":"m","target":4})", {}}};
  if (decidedAt) p.decidedAt = decidedAt;
  return p;
}

TEST(GoalAdjust, AWaitingCourseCorrectionOrARecentOne) {
  Plan p;
  p.goals = {goal("g")};
  p.measures = {measure("m", "g")};
  p.checkIns = {checkIn("m", "2026-12-08")};
  p.proposals = {course("c", ProposalState::waiting)};
  {
    Scored s{p};
    // With a correction waiting, its reason becomes the text and the hand-made choices stay empty.
    const GoalAdjust adjust = *buildGoal(s.plan, s.index, kToday, {"g"}).adjust;
    EXPECT_EQ(adjust.text, "Last week was Slipping at 25%, so here are two ways to adjust the route.");
    EXPECT_EQ(adjust.proposalId, "c");
    ASSERT_EQ(adjust.options.size(), 2u) << "the same target is left off";
    EXPECT_EQ(adjust.options[0].description, "Moves the end date from Mar 1 to Mar 29.");
    EXPECT_EQ(adjust.options[0].toast, "Date moved to Mar 29");
    EXPECT_EQ(adjust.options[1].description, "My target becomes 3 days per week. It is 4 days per week now.");
    EXPECT_EQ(adjust.options[1].toast, "My target is now 3");
    EXPECT_EQ(adjust.options[1].approveSpoken, "Approve: Lower my target");
    EXPECT_TRUE(adjust.choices.empty());
  }
  // Approved corrections decided 0, 1 and 14 days before kToday are mentioned; 15 days back falls
  // to the default text.
  const struct {
    DateKey decided;
    const char* text;
  } recent[] = {
      {"2026-12-16", "You adjusted the route today. Give it a little time, or make another change here."},
      {"2026-12-15", "You adjusted the route yesterday. Give it a little time, or make another change here."},
      {"2026-12-02", "You adjusted the route on Dec 2. Give it a little time, or make another change here."},
      {"2026-12-01", "Plans meet real life. Pick one change so this goal fits the weeks ahead."},
  };
  for (const auto& c : recent) {
    // Each case replaces the proposals with a single approved correction decided on that day.
    p.proposals = {course("c", ProposalState::approved, noonOf(c.decided))};
    Scored s{p};
    EXPECT_EQ(buildGoal(s.plan, s.index, kToday, {"g"}).adjust->text, c.text) << c.decided;
  }
}

}  // namespace
}  // namespace lumaro
