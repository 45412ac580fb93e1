// What the borrow step reads of the person's About me answers: the goal
// lines, the places with room to grow, and the trait levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"

namespace lumaro {

struct OwnLine {
  std::string id;    // "short-2"
  std::string text;  // trimmed, never empty
  bool shortTerm = true;
};

// The goal lines in key order, short-term first, empty ones left out.
std::vector<OwnLine> ownLinesOf(const Plan& plan);

// Up to three tags with the lowest average answer over the scorecard's statements.
std::vector<std::string> roomToGrowTags(const Plan& plan, ScorecardId scorecard);

enum class TraitLevel { none, low, middle, high };

struct TraitLevels {
  TraitLevel open = TraitLevel::none;
  TraitLevel organized = TraitLevel::none;
  TraitLevel outgoing = TraitLevel::none;
  TraitLevel steady = TraitLevel::none;
};

TraitLevels traitLevelsOf(const OrderedMap<double>& personality);

}  // namespace lumaro
