/*
 * Declares the JSON writers for the goal page's adjust and evaluate sections, each written under a
 * given key.
 */
#pragma once

#include <optional>
#include <string_view>

#include "plan/json_writer.h"
#include "views/goal_route.h"

namespace lumaro {

void writeGoalAdjust(JsonWriter& out, std::string_view name, const std::optional<GoalAdjust>& adjust);
void writeGoalEvaluate(JsonWriter& out, std::string_view name, const std::optional<GoalEvaluate>& evaluate);

}  // namespace lumaro
