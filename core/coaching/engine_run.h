// What one run of the proposal engine reads, worked out once and shared by
// every kind: today's week and month, the active goals in order with last
// week's score and pace of each, and the steps already on their way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "wording/pace.h"

namespace lumaro {

struct GoalFacts {
  const Goal* goal = nullptr;
  std::optional<double> lastScore;  // last week's; none before the goal's start week
  Pace pace;
};

struct EngineRun {
  const Plan& plan;
  const ScoreIndex& index;
  DateKey ref;
  WeekKey week;      // the week of `ref`
  WeekKey lastWeek;  // the completed week before it
  std::string month;  // "2025-03"
  // Active goals by scorecard, rank, age and id.
  std::vector<GoalFacts> active;
  std::unordered_map<const Goal*, std::size_t> placeOf;
  // Normalised texts of steps already on their way: open Me Dos, what waiting
  // proposals would add, and every idea this run has picked.
  std::unordered_set<std::string> taken;
};

EngineRun startRun(const Plan& plan, const ScoreIndex& index, const DateKey& ref);

// The facts of an active goal; null for any other.
const GoalFacts* factsOf(const EngineRun& run, const Goal& goal);

// A step's text as two steps are compared: trimmed, lower-cased, every run of
// white space one space, and no full stops or exclamation marks at the end.
std::string normaliseStep(std::string_view text);

// "no", "one", ... "six"; above six the digits.
std::string numberWord(std::size_t n);

// The text with its first letter in capitals (ASCII).
std::string capitalised(std::string text);

}  // namespace lumaro
