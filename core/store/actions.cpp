/*
 * Edits a plan's Me Actions and records each id it adds or changes in the PlanChange. Adding needs
 * an existing goal. Putting and toggling act only on an action id already in the list and
 * otherwise do nothing.
 */
#include "store/actions.h"

#include <algorithm>

#include "scoring/calendar.h"
#include "store/list_edits.h"
#include "store/store_text.h"

namespace lumaro {

std::optional<MeAction> addAction(Plan& plan, const std::string& goalId, const ActionInput& input,
                                  StoreContext& context, PlanChange& change) {
  if (!findById(plan.goals, goalId)) return std::nullopt;
  MeAction action;
  action.id = newId(context, "a", plan.actions);
  action.goalId = goalId;
  action.text = trimmedText(input.text);
  action.kind = input.kind;
  // Only habits carry a repeat, and a habit given none is daily. A task keeps no repeat.
  if (input.kind == ActionKind::habit) action.repeat = input.repeat.value_or(Repeat::daily);
  action.dueDate = input.dueDate;
  action.link = input.link;
  action.note = input.note;
  // The order is the number of actions the goal already has, so with three there already the new
  // one gets order 3 and sorts after them.
  action.order = static_cast<double>(
      std::count_if(plan.actions.begin(), plan.actions.end(), [&](const MeAction& a) { return a.goalId == goalId; }));
  action.createdAt = context.now;
  return append(plan.actions, std::move(action), change.actions);
}

void putAction(Plan& plan, const MeAction& action, PlanChange& change) {
  if (MeAction* found = findById(plan.actions, action.id)) {
    *found = action;
    change.actions.markPut(action.id);
  }
}

void removeAction(Plan& plan, const std::string& actionId, PlanChange& change) {
  removeById(plan.actions, actionId, change.actions);
}

void toggleActionDone(Plan& plan, const std::string& actionId, const std::optional<DateKey>& date,
                      StoreContext& context, PlanChange& change) {
  MeAction* action = findById(plan.actions, actionId);
  if (!action) return;
  // With no day given, the toggle uses the context's today.
  const DateKey day = date.value_or(context.today);
  auto& dates = action->doneDates;
  if (action->kind == ActionKind::task) {
    action->done = !action->done;
    // A task holds at most one done date: the day it was last marked done.
    dates = action->done ? std::vector<DateKey>{day} : std::vector<DateKey>{};
  } else if (action->repeat == Repeat::weekly) {
    const WeekKey week = weekOf(day);
    auto inWeek = [&](const DateKey& d) { return weekOf(d) == week; };
    // A weekly habit counts as done for the week if any of its dates falls in that week. Toggling
    // off erases every such date, not just the day passed in.
    if (std::any_of(dates.begin(), dates.end(), inWeek))
      dates.erase(std::remove_if(dates.begin(), dates.end(), inWeek), dates.end());
    else
      dates.push_back(day);
  } else {
    auto at = std::find(dates.begin(), dates.end(), day);
    // remove erases every copy of the day, so duplicate entries cannot leave it marked.
    if (at != dates.end()) dates.erase(std::remove(dates.begin(), dates.end(), day), dates.end());
    else dates.push_back(day);
  }
  // Marked as put even when the toggle only turned a mark off.
  change.actions.markPut(actionId);
}

}  // namespace lumaro
