// The goal library: 56 ready-made goals, fourteen per scorecard, each a whole
// goal draft with its ways to know, its length, its rhythm, a first step and
// topic tags. Fixed content; nothing of it is stored in a plan except the id
// a goal made from it keeps in `libraryId`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

struct LibraryGoal {
  std::string id;  // scorecard letter, hyphen, slug: "h-move-4-days"
  ScorecardId scorecardId = ScorecardId::healthy;
  std::string area;  // one of the scorecard's built-in areas
  std::string name;
  std::string want;
  std::string why;
  int weeks = 12;
  Rhythm rhythm = Rhythm::weekly;
  // Ways to know without `id` and `goalId`; the first is the headline.
  std::vector<Measure> measures;
  std::string firstAction;
  std::vector<std::string> tags;  // one or two topic tags, the main one first
};

// Every library goal in library order: scorecard by scorecard, then as listed.
// Library order breaks every tie where library goals are sorted.
const std::vector<LibraryGoal>& goalLibrary();

// The library goals of one scorecard, in library order.
std::vector<const LibraryGoal*> libraryGoalsOf(ScorecardId scorecard);

// The library goal with that id, or null.
const LibraryGoal* findLibraryGoal(std::string_view id);

}  // namespace lumaro
