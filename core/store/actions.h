// Me Actions: a goal's habits and one-time tasks.
#pragma once

#include <optional>
#include <string>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

struct ActionInput {
  std::string text;
  ActionKind kind = ActionKind::task;
  std::optional<Repeat> repeat;  // habits only; daily when absent
  std::optional<DateKey> dueDate;
  std::optional<std::string> link;
  std::optional<std::string> note;
};

// The action last in the goal's order; nothing for an unknown goal, since an
// action must belong to a goal.
std::optional<MeAction> addAction(Plan& plan, const std::string& goalId, const ActionInput& input,
                                  StoreContext& context, PlanChange& change);

void putAction(Plan& plan, const MeAction& action, PlanChange& change);
void removeAction(Plan& plan, const std::string& actionId, PlanChange& change);

// A task flips done; a daily habit toggles the day; a weekly habit clears the
// week that holds the day, or marks the day when the week had none.
void toggleActionDone(Plan& plan, const std::string& actionId, const std::optional<DateKey>& date,
                      StoreContext& context, PlanChange& change);

}  // namespace lumaro
