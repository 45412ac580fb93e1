#pragma once

#include "plan/json_writer.h"
#include "views/goal.h"
#include "views/goal_forms.h"

namespace lumaro {

// The goal page's view; a goal not in the plan is {found: false, goalId}.
void writeGoal(JsonWriter& out, const GoalView& view);
void writeGoalSettingsCheck(JsonWriter& out, const GoalSettingsCheck& check);
void writeMoveDateCheck(JsonWriter& out, const MoveDateCheck& check);
void writeActionCheck(JsonWriter& out, const ActionCheck& check);

}  // namespace lumaro
