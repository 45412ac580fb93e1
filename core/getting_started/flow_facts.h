// What the getting-started flow around the borrow and rank steps needs to
// know of its picks: the kept goals in order, the free slots, the foot's
// status words and the rank step's line, and whom to open first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "getting_started/goal_pick.h"

namespace lumaro {

struct FlowArgs {
  ScorecardId scorecard = ScorecardId::healthy;
  std::vector<GoalPick> picks;
  std::vector<std::string> order;  // the keys as the person ordered them
  bool orderTouched = false;
};

struct FlowFacts {
  std::string scorecardName;
  std::vector<GoalPick> kept;  // the ordered kept list
  int freeSlots = 0;
  int activeGoals = 0;
  std::string borrowStatus;  // "{k} kept"
  std::string keepError = "Keep at least one goal to continue.";
  std::string rankStatus;    // "{a} active, {l} in Later"
  std::string rankSubLine;
  std::string firstPerson;   // whom the borrow step opens first
};

FlowFacts buildFlowFacts(const Plan& plan, const FlowArgs& args);

}  // namespace lumaro
