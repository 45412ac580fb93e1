/*
 * Adds, edits, reorders and removes a plan's goals, recording each goal id it touches in the
 * PlanChange. Rank orders the active goals of a scorecard: new and reactivated goals go after the
 * highest active rank, and reorderGoals numbers them from a list of ids. Adding a goal also
 * creates its measures and an optional first task, then calls applyPlanStarted. Removing a goal
 * also removes its measures, their check-ins and its actions, and detaches it from other goals'
 * helps, Me Dos and journal entries before its proposals are pruned.
 */
#include "store/goals.h"

#include <algorithm>
#include <cmath>

#include "plan/js_text.h"
#include "scoring/calendar.h"
#include "store/list_edits.h"
#include "store/points.h"
#include "store/proposals.h"
#include "store/store_text.h"

namespace lumaro {

// Goals in Later or done do not count toward the scorecard's active goals.
int activeGoalsIn(const Plan& plan, ScorecardId scorecard) {
  return static_cast<int>(std::count_if(plan.goals.begin(), plan.goals.end(), [&](const Goal& g) {
    return g.scorecardId == scorecard && g.state == GoalState::active;
  }));
}

namespace {

// Drops the own scorecard and any repeats, keeps the first-seen order, and stops at three. [own,
// A, A, B, C, D] gives [A, B, C].
std::vector<ScorecardId> otherScorecards(const std::vector<ScorecardId>& alsoIn, ScorecardId own) {
  std::vector<ScorecardId> others;
  for (ScorecardId id : alsoIn) {
    if (id == own || std::find(others.begin(), others.end(), id) != others.end()) continue;
    if (others.size() == 3) break;
    others.push_back(id);
  }
  return others;
}

}  // namespace

// One above the highest active rank in the scorecard, with gaps kept: ranks 1 and 5 give 6, and no
// active goals give 1. except leaves a goal out so its old rank does not count.
double nextRank(const Plan& plan, ScorecardId scorecard, const std::string& except) {
  double highest = 0;
  bool any = false;
  for (const Goal& g : plan.goals) {
    if (g.scorecardId != scorecard || g.state != GoalState::active || g.id == except) continue;
    highest = any ? std::max(highest, g.rank) : g.rank;
    any = true;
  }
  return any ? highest + 1 : 1;
}

Goal addGoalFromDraft(Plan& plan, const GoalDraft& draft, const GoalOptions& options, StoreContext& context,
                      PlanChange& change) {
  Goal goal;
  goal.id = newId(context, "g", plan.goals);
  goal.scorecardId = draft.scorecardId;
  goal.alsoIn = otherScorecards(draft.alsoIn, draft.scorecardId);
  goal.area = draft.area;
  goal.name = trimmedText(draft.name);
  goal.want = trimmedText(draft.want);
  goal.why = trimmedText(draft.why);
  goal.startDate = options.startDate.value_or(context.today);
  // The end always lies after the start, also for a length under a day.
  const int days = std::max(1, static_cast<int>(std::trunc(7 * draft.weeks)));
  goal.endDate = addDays(goal.startDate, days);
  goal.rhythm = draft.rhythm;
  // The rank comes from the active goals even when the goal lands in Later.
  goal.rank = nextRank(plan, draft.scorecardId);
  // An explicit state wins. Otherwise the goal goes to Later once the scorecard already holds
  // kActiveGoalsPerScorecard active goals.
  goal.state = options.state ? *options.state
               : activeGoalsIn(plan, draft.scorecardId) >= kActiveGoalsPerScorecard ? GoalState::later
                                                                                     : GoalState::active;
  goal.libraryId = draft.libraryId;
  goal.communityId = draft.communityId;
  goal.createdAt = context.now;
  append(plan.goals, goal, change.goals);

  // Each measure is a copy, so the draft keeps its own ids while the stored measure gets a new id
  // and the new goal's id.
  for (Measure measure : draft.measures) {
    measure.id = newId(context, "m", plan.measures);
    measure.goalId = goal.id;
    append(plan.measures, std::move(measure), change.measures);
  }
  // An empty first action creates no task.
  if (draft.firstAction && !draft.firstAction->empty()) {
    MeAction action;
    action.id = newId(context, "a", plan.actions);
    action.goalId = goal.id;
    action.text = *draft.firstAction;
    action.kind = ActionKind::task;
    action.createdAt = context.now;
    append(plan.actions, std::move(action), change.actions);
  }
  applyPlanStarted(plan, context, change);
  // Returns the local goal as built, not a reference to the element stored in the plan.
  return goal;
}

void putGoal(Plan& plan, const Goal& goal, PlanChange& change) {
  if (Goal* found = findById(plan.goals, goal.id)) {
    *found = goal;
    change.goals.markPut(goal.id);
  }
}

void setGoalState(Plan& plan, const std::string& goalId, GoalState state, PlanChange& change) {
  Goal* goal = findById(plan.goals, goalId);
  if (!goal) return;
  // Reactivating ranks the goal after the other active goals, with its own old rank left out.
  if (state == GoalState::active) goal->rank = nextRank(plan, goal->scorecardId, goalId);
  goal->state = state;
  change.goals.markPut(goalId);
  // A goal that leaves the active state loses its waiting proposals.
  if (state != GoalState::active) dropWaitingProposalsOf(plan, goalId, change);
}

void reorderGoals(Plan& plan, ScorecardId scorecard, const std::vector<std::string>& ids, PlanChange& change) {
  std::vector<std::string> ranked;  // an id two goals share ranks the first of them only
  for (Goal& goal : plan.goals) {
    if (goal.scorecardId != scorecard) continue;
    auto at = std::find(ids.begin(), ids.end(), goal.id);
    if (at == ids.end()) continue;
    if (std::find(ranked.begin(), ranked.end(), goal.id) != ranked.end()) continue;
    ranked.push_back(goal.id);
    // The rank is the id's position in the list plus one: with [x, y], x gets 1 and y gets 2.
    // Goals not in the list keep their rank.
    const double rank = static_cast<double>(at - ids.begin()) + 1;
    // An unchanged rank is not marked as put.
    if (goal.rank == rank) continue;
    goal.rank = rank;
    change.goals.markPut(goal.id);
  }
}

void setGoalHelps(Plan& plan, const std::string& goalId, const std::vector<std::string>& ids,
                  PlanChange& change) {
  Goal* goal = findById(plan.goals, goalId);
  if (!goal) return;
  std::vector<std::string> helps;
  // Drops the goal itself, unknown ids and repeats. An empty result clears helps to absent rather
  // than leaving an empty list.
  for (const std::string& id : ids) {
    if (id == goalId || !findById(plan.goals, id)) continue;
    if (std::find(helps.begin(), helps.end(), id) != helps.end()) continue;
    helps.push_back(id);
  }
  if (helps.empty()) goal->helps.reset();
  else goal->helps = std::move(helps);
  change.goals.markPut(goalId);
}

void setGoalSupports(Plan& plan, const std::string& goalId, const std::optional<SupportsLink>& link,
                     PlanChange& change) {
  Goal* goal = findById(plan.goals, goalId);
  if (!goal) return;
  if (link) {
    SupportsLink kept = *link;
    // Both names are trimmed, then cut by cutToLength to 80 and 120.
    kept.weName = cutToLength(trimText(link->weName), 80);
    kept.goalName = cutToLength(trimText(link->goalName), 120);
    goal->supports = std::move(kept);
  } else {
    goal->supports.reset();
  }
  change.goals.markPut(goalId);
}

void removeGoal(Plan& plan, const std::string& goalId, PlanChange& change) {
  // Nothing was removed, so there is nothing to detach.
  if (!removeById(plan.goals, goalId, change.goals)) return;
  // Another goal of the same id still owns what names it.
  if (findById(plan.goals, goalId)) return;
  for (Goal& other : plan.goals) {
    if (!other.helps) continue;
    auto& helps = *other.helps;
    auto kept = std::remove(helps.begin(), helps.end(), goalId);
    if (kept == helps.end()) continue;
    helps.erase(kept, helps.end());
    if (helps.empty()) other.helps.reset();
    change.goals.markPut(other.id);
  }

  // The measure ids are gathered before the measures go, because check-ins name a measure, not a
  // goal.
  std::vector<std::string> measureIds;
  for (const Measure& m : plan.measures)
    if (m.goalId == goalId) measureIds.push_back(m.id);
  removeWhere(plan.measures, [&](const Measure& m) { return m.goalId == goalId; }, change.measures);
  if (!measureIds.empty()) {
    removeWhere(
        plan.checkIns,
        [&](const CheckIn& c) {
          return std::find(measureIds.begin(), measureIds.end(), c.measureId) != measureIds.end();
        },
        change.checkIns);
  }
  removeWhere(plan.actions, [&](const MeAction& a) { return a.goalId == goalId; }, change.actions);

  // Me Dos and journal entries stay in the plan and only lose their link to the goal.
  for (MeDo& d : plan.meDos) {
    if (d.goalId != goalId) continue;
    d.goalId.reset();
    change.meDos.markPut(d.id);
  }
  for (JournalEntry& j : plan.journal) {
    if (j.goalId != goalId) continue;
    j.goalId.reset();
    change.journal.markPut(j.id);
  }
  // Proposals of the goal are pruned last, after its records are gone.
  pruneProposalsOfGoal(plan, goalId, change);
}

}  // namespace lumaro
