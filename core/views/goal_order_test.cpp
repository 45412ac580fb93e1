/*
 * Checks goal ordering with fixture goals: scorecard, then rank, then age; ties on age keep plan
 * order; and shownIn accepts both a goal's own scorecard and its alsoIn list.
 */
#include "views/goal_order.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using views_fixture::goal;

// Turns the ordered pointers into ids so a whole sequence can be compared in one assertion.
std::vector<std::string> idsOf(const std::vector<const Goal*>& goals) {
  std::vector<std::string> ids;
  for (const Goal* g : goals) ids.push_back(g->id);
  return ids;
}

TEST(ActiveGoalsInOrder, ScorecardThenRankThenAgeLeavingOthersOut) {
  Plan plan;
  plan.goals = {goal("better1", ScorecardId::better, 1), goal("healthy2", ScorecardId::healthy, 2),
                goal("later", ScorecardId::healthy, 0, GoalState::later), goal("healthy1", ScorecardId::healthy, 1),
                goal("money1", ScorecardId::money, 1), goal("done", ScorecardId::people, 1, GoalState::done)};
  // The later and done goals drop out, and healthy comes before money and better whatever their
  // positions in the plan.
  EXPECT_EQ(idsOf(activeGoalsInOrder(plan)), (std::vector<std::string>{"healthy1", "healthy2", "money1", "better1"}));
}

TEST(ActiveGoalsInOrder, OlderFirstAtTheSameRankThenThePlansOrder) {
  Plan plan;
  plan.goals = {goal("new"), goal("old"), goal("twin-a"), goal("twin-b")};
  plan.goals[0].createdAt = 300;
  plan.goals[1].createdAt = 100;
  plan.goals[2].createdAt = 200;
  plan.goals[3].createdAt = 200;
  // old (100) leads; twin-a and twin-b tie at 200 and keep plan order; new (300) comes last.
  EXPECT_EQ(idsOf(activeGoalsInOrder(plan)), (std::vector<std::string>{"old", "twin-a", "twin-b", "new"}));
}

TEST(ShownIn, ItsOwnScorecardOrOneItIsAlsoIn) {
  Goal g = goal("g", ScorecardId::people);
  g.alsoIn = {ScorecardId::money};
  EXPECT_TRUE(shownIn(g, ScorecardId::people));
  EXPECT_TRUE(shownIn(g, ScorecardId::money));
  EXPECT_FALSE(shownIn(g, ScorecardId::healthy));
}

}  // namespace
}  // namespace lumaro
