/*
 * Lists goals in display order. activeGoalsInOrder keeps only active goals and stable-sorts
 * pointers into plan.goals with goalBefore. shownIn accepts a goal's own scorecard or any
 * scorecard in its alsoIn list.
 */
#include "views/goal_order.h"

#include <algorithm>

namespace lumaro {

bool goalBefore(const Goal& a, const Goal& b) {
  // Scorecards compare by their enumerators' numeric values, so scorecard order follows the enum's
  // values.
  if (a.scorecardId != b.scorecardId) return static_cast<int>(a.scorecardId) < static_cast<int>(b.scorecardId);
  if (a.rank != b.rank) return a.rank < b.rank;
  return a.createdAt < b.createdAt;
}

std::vector<const Goal*> activeGoalsInOrder(const Plan& plan) {
  std::vector<const Goal*> goals;
  for (const Goal& goal : plan.goals)
    if (goal.state == GoalState::active) goals.push_back(&goal);
  // The returned pointers point into plan.goals and are valid only while that vector is left
  // unchanged.
  std::stable_sort(goals.begin(), goals.end(), [](const Goal* a, const Goal* b) { return goalBefore(*a, *b); });
  return goals;
}

bool shownIn(const Goal& goal, ScorecardId scorecard) {
  return goal.scorecardId == scorecard ||
         std::find(goal.alsoIn.begin(), goal.alsoIn.end(), scorecard) != goal.alsoIn.end();
}

}  // namespace lumaro
