// Goals: adding one from a draft, its state, rank, links and removal with
// everything that hangs on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

// At most this many active goals per scorecard; one more goes to Later.
inline constexpr int kActiveGoalsPerScorecard = 6;

// A goal as the goal builder hands it over. Its measures carry no id or goal
// id yet.
struct GoalDraft {
  ScorecardId scorecardId = ScorecardId::healthy;
  std::vector<ScorecardId> alsoIn;
  std::string area;
  std::string name;
  std::string want;
  std::string why;
  double weeks = 4;
  Rhythm rhythm = Rhythm::weekly;
  std::vector<Measure> measures;
  std::optional<std::string> firstAction;
  std::optional<std::string> libraryId;
  std::optional<std::string> communityId;
};

struct GoalOptions {
  std::optional<GoalState> state;
  std::optional<DateKey> startDate;
};

// The goals of the scorecard (its own, not those it holds through alsoIn)
// that are active.
int activeGoalsIn(const Plan& plan, ScorecardId scorecard);

// The highest rank among the scorecard's active goals plus one (1 when it has
// none), leaving out the goal `except`.
double nextRank(const Plan& plan, ScorecardId scorecard, const std::string& except = {});

// Adds the goal, its measures and its first action, and applies the
// plan-started rule. A seventh active goal of a scorecard goes to Later.
Goal addGoalFromDraft(Plan& plan, const GoalDraft& draft, const GoalOptions& options, StoreContext& context,
                      PlanChange& change);

// Replaces the goal of the same id, if there is one.
void putGoal(Plan& plan, const Goal& goal, PlanChange& change);

// Becoming active takes the next rank; leaving the active state drops the
// goal's waiting proposals.
void setGoalState(Plan& plan, const std::string& goalId, GoalState state, PlanChange& change);

// Ranks the listed goals of the scorecard by their place in the list.
void reorderGoals(Plan& plan, ScorecardId scorecard, const std::vector<std::string>& ids, PlanChange& change);

// The goals this goal helps: itself, unknown ids and repeats are dropped;
// none left removes the field.
void setGoalHelps(Plan& plan, const std::string& goalId, const std::vector<std::string>& ids,
                  PlanChange& change);

void setGoalSupports(Plan& plan, const std::string& goalId, const std::optional<SupportsLink>& link,
                     PlanChange& change);

// Removes the goal, its measures with their check-ins and its Me Actions; Me
// Dos and notes keep but lose the link; its proposals go and the others'
// changes that name it are pruned.
void removeGoal(Plan& plan, const std::string& goalId, PlanChange& change);

}  // namespace lumaro
