// GoalPick on the boundary: written into the views and read back from the
// flow the page holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "getting_started/goal_pick.h"
#include "plan/json_writer.h"

namespace lumaro {

void writeGoalPick(JsonWriter& out, const GoalPick& pick);

struct PickRead {
  std::optional<GoalPick> pick;
  std::string problem;  // a sentence when it is no pick
};
PickRead readGoalPick(const rapidjson::Value& value);

// The picks of a flow: a record of picks by key, or a list of them.
struct PicksRead {
  std::vector<GoalPick> picks;
  std::string problem;
};
PicksRead readGoalPicks(const rapidjson::Value& value);

}  // namespace lumaro
