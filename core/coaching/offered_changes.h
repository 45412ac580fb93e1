// The Changes the engine offers, written as the canonical JSON text an
// option keeps; the store applies them when an option is approved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/goal_library.h"
#include "plan/records.h"

namespace lumaro {

std::string addActionChange(const std::string& goalId, const std::string& text);
std::string moveDateChange(const std::string& goalId, const DateKey& endDate);
std::string setTargetChange(const std::string& measureId, double target);
std::string addMeDoChange(const std::string& item, const std::vector<ScorecardId>& scorecards,
                          const std::string& goalId, double priority, const std::optional<std::string>& motivation);
std::string batchChange(const std::vector<std::string>& changes);
std::string openChange(const std::string& route);
std::string noChange();
// The library goal as the goal builder would add it, remembering its id.
std::string addGoalChange(const LibraryGoal& goal);

}  // namespace lumaro
