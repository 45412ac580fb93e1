// The ways to know of a drafted goal: the library goal that fits the sentence,
// the measure the sentence asks for adjusted into it, and the finishing rules
// that make every draft complete (a "do" measure first, a rhythm, a first
// step).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/goal_library.h"
#include "drafting/library_match.h"
#include "drafting/measure_guess.h"
#include "drafting/topic_rules.h"

namespace lumaro {

// What the sentence says, as the measure rules need it.
struct SentenceReading {
  std::string normalised;
  std::string name;
  ScorecardId scorecard = ScorecardId::healthy;
  std::vector<TopicMatch> topics;  // every matching topic, in table order
  std::vector<std::string> stems;
  std::optional<int> weeks;  // the length the sentence names
  std::optional<MeasureGuess> guess;
  bool oneTime = false;
  bool feeling = false;
};

// The library goal whose ways to know the draft borrows, with its fit.
std::optional<LibraryFit> chooseLibraryGoal(const SentenceReading& reading, const std::vector<LibraryFit>& fits);

struct DraftMeasures {
  std::vector<Measure> measures;
  std::optional<Rhythm> rhythm;
  std::optional<std::string> firstAction;
  std::optional<std::string> libraryId;
};

// The measures, rhythm, first step and library id of the draft, finished:
// only complete targets, a "do" measure first (the generic one when none is
// left), and a rhythm and first step always set.
DraftMeasures draftMeasures(const SentenceReading& reading, const std::optional<LibraryFit>& library);

}  // namespace lumaro
