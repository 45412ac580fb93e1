// Small plans built in code for the store's tests, and a context whose
// clock and ids are fixed.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <utility>
#include <vector>

#include "plan/canonical_json.h"
#include "plan/plan_facts.h"
#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro::fixture {

inline constexpr Time kNow = 1'765'800'000'000;  // 2025-12-15, a Monday
inline constexpr Time kDay = 86'400'000;

// The context holds a reference to random, so random is declared first to be built before context
// binds to it. A copied Session's context would still draw from the original's random.
struct Session {
  Mulberry32 random = seededRandom(7);
  StoreContext context{kNow, "2025-12-15", random};
  PlanChange change;
};

// A valid goal that is active by default, named from its id: goal("g") is named "Goal g".
inline Goal goal(std::string id, ScorecardId scorecard = ScorecardId::healthy, double rank = 1,
                 GoalState state = GoalState::active) {
  Goal g;
  g.id = std::move(id);
  g.scorecardId = scorecard;
  g.name = "Goal " + g.id;
  g.startDate = "2025-12-01";
  g.endDate = "2026-03-01";
  g.rank = rank;
  g.state = state;
  return g;
}

// A measure of goalId counting days, with a default target of 4; its other fields keep Measure's
// defaults.
inline Measure measure(std::string id, std::string goalId, double target = 4) {
  Measure m;
  m.id = std::move(id);
  m.goalId = std::move(goalId);
  m.label = "Days";
  m.unit = "days";
  m.target = target;
  return m;
}

// A check-in of value 1 for the measure on the given date.
inline CheckIn checkIn(std::string id, std::string measureId, DateKey date = "2025-12-10") {
  CheckIn c;
  c.id = std::move(id);
  c.measureId = std::move(measureId);
  c.date = std::move(date);
  c.value = 1;
  return c;
}

// The canonical text of a change written in JSON.
inline std::string change(const std::string& json) {
  // Parse errors are not checked; tests compare the canonical text, so their own spacing does not
  // matter.
  rapidjson::Document doc;
  doc.Parse(json.c_str());
  return canonicalJson(doc);
}

// Options are numbered from 1 after the proposal id, so proposal("v", {a, b}) has options v-o1 and
// v-o2. createdAt is a day before kNow, well inside stamp's keep window.
inline Proposal proposal(std::string id, std::vector<std::string> changes,
                         std::optional<std::string> goalId = std::nullopt,
                         ProposalState state = ProposalState::waiting) {
  Proposal p;
  p.id = id;
  p.title = "Proposal " + id;
  p.key = "key:" + id;
  p.goalId = std::move(goalId);
  p.state = state;
  p.createdAt = kNow - kDay;
  int n = 0;
  for (const std::string& json : changes) {
    ++n;
    p.options.push_back({id + "-o" + std::to_string(n), "Option", change(json), {}});
  }
  return p;
}

// An empty plan created 30 days before kNow.
inline Plan plan() { return emptyPlan(kNow - 30 * kDay); }

// The ids of a list in order, so one expectation checks both what a list holds and its order.
template <typename Record>
std::vector<std::string> idsOf(const std::vector<Record>& list) {
  std::vector<std::string> ids;
  for (const Record& r : list) ids.push_back(r.id);
  return ids;
}

}  // namespace lumaro::fixture
