/*
 * Tests buildPlans on a plan with goals spread over several scorecards and on an empty plan. It
 * checks each scorecard's listed goals, empty flag, count and empty-state lines.
 */
#include "views/plans.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

TEST(BuildPlans, EachScorecardWithItsFirstThreeRankedActiveGoals) {
  Plan plan;
  plan.settings.businessTerms = true;
  // The healthy goals are given out of numeric order, and the expected list is h1, h2, h3, so the
  // ordering comes from buildPlans and the fourth goal is cut.
  plan.goals = {goal("h4", ScorecardId::healthy, 4), goal("h1", ScorecardId::healthy, 1),
                goal("h3", ScorecardId::healthy, 3), goal("h2", ScorecardId::healthy, 2),
                goal("p-later", ScorecardId::people, 1, GoalState::later), goal("b1", ScorecardId::better, 1)};
  // b1 belongs to A Better Me and is also shown in Money and Me, which makes that card non-empty
  // while it lists no goals.
  plan.goals.back().alsoIn = {ScorecardId::money};
  Scored scored(std::move(plan));
  const PlansView plans = buildPlans(scored.plan, scored.index, "2026-12-16", {});
  EXPECT_TRUE(plans.businessTerms);
  ASSERT_EQ(plans.scorecards.size(), 4u);

  const struct {
    const char* name;
    std::vector<std::string> goals;
    bool empty;
    const char* count;
    const char* none;
  } expected[] = {
      {"Healthy Me", {"h1", "h2", "h3"}, false, "4 of 6 goals active",
       "No active goals here yet. Add one and the gauge comes to life."},
      // Only a goal in Later: the scorecard has goals, none active.
      {"Me and People", {}, true, "0 of 6 goals active",
       "No active goals here yet. Add one and the gauge comes to life."},
      // A goal shown here through alsoIn counts as a goal here, but is listed in its own.
      {"Money and Me", {}, false, "0 of 6 goals active",
       "No active goals here yet. Add one and the gauge comes to life."},
      {"A Better Me", {"b1"}, false, "1 of 6 goals active",
       "No active goals here yet. Add one and the gauge comes to life."},
  };
  // The cards are compared by index, so this relies on buildPlans following kScorecardIds order.
  for (std::size_t i = 0; i < 4; ++i) {
    const PlansScorecard& card = plans.scorecards[i];
    std::vector<std::string> goals;
    for (const PlansGoal& goal : card.goals) goals.push_back(goal.goalId);
    EXPECT_EQ(card.name, expected[i].name);
    EXPECT_EQ(goals, expected[i].goals) << card.name;
    EXPECT_EQ(card.empty, expected[i].empty) << card.name;
    EXPECT_EQ(card.count, expected[i].count) << card.name;
    EXPECT_EQ(card.none, expected[i].none) << card.name;
  }
}

TEST(BuildPlans, AScorecardWithoutAnyGoalInvitesAFirstOne) {
  // With no goals anywhere, every card takes the set-up line and has no score.
  Scored empty{Plan{}};
  const PlansView plans = buildPlans(empty.plan, empty.index, "2026-12-16", {});
  for (const PlansScorecard& card : plans.scorecards) {
    EXPECT_TRUE(card.empty);
    EXPECT_EQ(card.none, "Nothing here yet. Set it up with a first goal.");
    EXPECT_EQ(card.reading.scoreText, "No score yet");
  }
  EXPECT_EQ(plans.scorecards[0].businessName, "Internal process");
  // Both lines pull vocabulary terms and lower-case them, so these expectations pin the terms'
  // everyday words.
  EXPECT_EQ(plans.intro, "Your life in four scorecards. Each one is a me, with its own goals and its own gauge.");
  EXPECT_EQ(plans.topGoals, "Top goals by rank");
  EXPECT_FALSE(plans.scorecards[0].question.empty());
  EXPECT_FALSE(plans.scorecards[0].areas.empty());
}

}  // namespace
}  // namespace lumaro
