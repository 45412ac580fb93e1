// Searching the goal library from the library dialog: every word of the
// query must occur somewhere in a goal's words (its name, want, area, the
// names of its tags and its ways to know).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/goal_library.h"
#include "plan/records.h"

namespace lumaro {

// True when every word of the query occurs in the goal's words, ignoring
// case; an empty query matches every goal.
bool libraryGoalMatches(const LibraryGoal& goal, std::string_view query);

struct LibraryRow {
  const LibraryGoal* goal = nullptr;
  std::string target;  // the first way to know's target in words
};

struct LibraryElsewhere {
  ScorecardId scorecardId = ScorecardId::healthy;
  int count = 0;
};

struct LibrarySearch {
  std::vector<LibraryRow> rows;  // the scorecard's matches (in the area, when one is given), in library order
  // With no row: the other scorecards where the same query finds goals, in
  // scorecard order.
  std::vector<LibraryElsewhere> elsewhere;
};

// `today` dates a one-time goal's target ("Done by Mar 3").
LibrarySearch searchLibrary(std::string_view query, ScorecardId scorecard, const std::optional<std::string>& area,
                            const DateKey& today);

}  // namespace lumaro
