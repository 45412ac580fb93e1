// The goal card of the goal builder: a goal as it is being typed, its ways
// to know held as measure drafts (numbers as typed text).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drafting/measure_draft.h"
#include "plan/records.h"

namespace lumaro {

// The card as typed: numbers of its ways to know held as text.
struct GoalCard {
  ScorecardId scorecardId = ScorecardId::healthy;
  std::vector<ScorecardId> alsoIn;
  std::string area;
  std::string name;
  std::string want;
  std::string why;
  double weeks = 12;
  Rhythm rhythm = Rhythm::twiceWeekly;
  std::vector<MeasureDraft> measures;
  std::string firstAction;
  std::optional<std::string> libraryId;
};

}  // namespace lumaro
