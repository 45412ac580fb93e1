// Small picks and plans for the borrow and rank tests.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "getting_started/goal_pick.h"

namespace lumaro::picks_fixture {

// Weekly measure with the given target, unit and kind; only the label is fixed.
inline Measure doing(double target, std::string unit = "days", MeasureKind kind = MeasureKind::howOften) {
  Measure m;
  m.kind = kind;
  m.label = "Days I walked";
  m.unit = std::move(unit);
  m.period = Period::week;
  m.target = target;
  return m;
}

// Each pick's draft is named "Goal " plus its key, in area "Move", twelve weeks long, with one
// measure of target 4, so picks differ only by key, seq, kept and rating.
inline GoalPick pick(std::string key, int seq, bool kept = true, std::optional<int> rating = std::nullopt) {
  GoalPick p;
  p.key = std::move(key);
  p.seq = seq;
  p.kept = kept;
  p.rating = rating;
  p.draft.name = "Goal " + p.key;
  p.draft.area = "Move";
  p.draft.weeks = 12;
  p.draft.measures.push_back(doing(4));
  return p;
}

inline GoalPick ownPick(std::string lineId, std::string line, int seq, bool kept = true) {
  // Keys the pick by ownPickKey(lineId) and marks it own, carrying the line's text.
  GoalPick p = pick(ownPickKey(lineId), seq, kept);
  p.source = PickSource::own;
  p.line = std::move(line);
  return p;
}

inline Plan planWithLines(std::initializer_list<std::pair<std::string, std::string>> lines) {
  Plan plan;
  // Engaged even with no lines, so an empty list still gives a plan whose goal lines are present.
  plan.goalLines.emplace();
  for (const auto& line : lines) plan.goalLines->push_back(line);
  return plan;
}

inline Goal activeGoal(std::string id, ScorecardId scorecard = ScorecardId::healthy) {
  Goal goal;
  goal.id = std::move(id);
  goal.name = "Goal " + goal.id;
  goal.scorecardId = scorecard;
  goal.state = GoalState::active;
  goal.startDate = "2026-10-05";
  goal.endDate = "2027-03-01";
  return goal;
}

}  // namespace lumaro::picks_fixture
