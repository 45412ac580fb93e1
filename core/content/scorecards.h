// The four built-in scorecards, and a plan's own version of each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

struct Scorecard {
  ScorecardId id = ScorecardId::healthy;
  std::string name;
  std::string businessName;
  std::string question;
  std::vector<std::string> areas;
  std::string blurb;
  std::string hue;
  bool custom = false;  // the plan has changed it
};

// The built-in scorecard, as shipped.
const Scorecard& builtInScorecard(ScorecardId id);

// The scorecard as this plan shows it: the built-in one with the plan's
// override laid over it. The id and the business name never change.
Scorecard scorecardOf(const Plan& plan, ScorecardId id);

}  // namespace lumaro
