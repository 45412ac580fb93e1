// A goal under consideration while a scorecard is being set up: borrowed
// from an example person's library goal or made from one of the person's
// own goal lines. Picks live in the page's flow until it finishes; these
// are the rules over them: which count as kept, their order, and how many
// of them can become active.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "getting_started/about_me_reads.h"
#include "plan/records.h"
#include "store/goals.h"

namespace lumaro {

enum class PickSource { library, own };

struct GoalPick {
  std::string key;  // the library id, or "own:" and the goal line's id
  GoalDraft draft;  // the goal as it will be saved
  std::vector<std::string> tags;  // the library goal's; none for an own goal
  PickSource source = PickSource::library;
  std::optional<std::string> line;  // own goals: the line's text when it was turned
  bool kept = false;
  std::optional<int> rating;  // 1 to 5: how much it fits
  int seq = 0;  // order of first touch in the flow
};

inline constexpr std::string_view kOwnKeyPrefix = "own:";

// The key of the pick made from a goal line.
std::string ownPickKey(std::string_view lineId);

// Kept, and for an own goal only while its line still reads as it did: an
// edited line drops its goal out.
bool countsAsKept(const GoalPick& pick, const std::vector<OwnLine>& lines);

// max(0, 6 - the scorecard's active goals).
int freeSlots(const Plan& plan, ScorecardId scorecard);

// The kept picks by rating, highest first (none counts as 3), then by first
// touch; once the person has reordered, the keys of `order` come first in
// that order and the rest follow as sorted.
std::vector<const GoalPick*> orderedKept(const std::vector<GoalPick>& picks, const std::vector<OwnLine>& lines,
                                         const std::vector<std::string>& order, bool orderTouched);

// A library goal as a pick nobody has touched yet.
GoalPick libraryPick(std::string_view libraryId, int seq);

const GoalPick* findPick(const std::vector<GoalPick>& picks, std::string_view key);

}  // namespace lumaro
