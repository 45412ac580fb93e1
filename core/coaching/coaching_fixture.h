// Small plans for the engine's tests: goals scored by a feeling out of 100,
// so a check-in of 35 last week is a last score of 35.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "coaching/proposal_engine.h"
#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro::coaching_fixture {

inline const DateKey kToday = "2026-03-11";      // a Wednesday
inline const DateKey kLastWeek = "2026-03-03";   // a day of last week
inline const DateKey kWeekBefore = "2026-02-24";  // a day of the week before
inline constexpr Time kNow = 1'773'230'400'000;

inline Goal goal(std::string id, ScorecardId scorecard = ScorecardId::healthy, double rank = 1) {
  Goal g;
  g.id = std::move(id);
  g.name = "Goal " + g.id;
  g.scorecardId = scorecard;
  g.rank = rank;
  g.startDate = "2026-02-02";
  g.endDate = "2026-06-01";
  return g;
}

// A feeling out of 100, checked in once a week.
inline Measure feeling(std::string id, std::string goalId) {
  Measure m;
  m.id = std::move(id);
  m.goalId = std::move(goalId);
  m.label = "How it went";
  m.unit = "rating";
  m.kind = MeasureKind::howItFeels;
  m.period = Period::week;
  m.target = 100;
  return m;
}

inline CheckIn checkIn(const std::string& measureId, DateKey date, double value) {
  CheckIn c;
  c.id = "c-" + measureId + "-" + date;
  c.measureId = measureId;
  c.date = std::move(date);
  c.value = value;
  return c;
}

inline Proposal heldProposal(std::string key, ProposalKind kind, ProposalState state = ProposalState::waiting,
                             std::optional<std::string> goalId = std::nullopt) {
  Proposal p;
  p.id = "p-" + key;
  p.key = std::move(key);
  p.kind = kind;
  p.title = "Held";
  p.reason = "Held.";
  p.state = state;
  p.goalId = std::move(goalId);
  p.options = {{"o-1", "Open", R"({"type":"open","route":"review"})", {}}};
  return p;
}

// A goal with a feeling scored `score` last week (none for no score).
inline void addScoredGoal(Plan& plan, Goal g, std::optional<double> score) {
  const std::string measureId = "m-" + g.id;
  plan.measures.push_back(feeling(measureId, g.id));
  if (score) plan.checkIns.push_back(checkIn(measureId, kLastWeek, *score));
  plan.goals.push_back(std::move(g));
}

struct Scenario {
  Plan plan;
  Mulberry32 random = seededRandom(3);

  std::vector<Proposal> propose(const DateKey& today = kToday) {
    const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
    return proposeChanges(plan, index, today, ProposalIds{random, kNow});
  }
  std::vector<VitalFewPick> picks(const DateKey& today = kToday) {
    const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
    return vitalFewPicks(plan, index, today);
  }
};

inline std::vector<Proposal> ofKind(const std::vector<Proposal>& proposals, ProposalKind kind) {
  std::vector<Proposal> found;
  for (const Proposal& p : proposals)
    if (p.kind == kind) found.push_back(p);
  return found;
}

inline std::vector<std::string> keysOf(const std::vector<Proposal>& proposals) {
  std::vector<std::string> keys;
  for (const Proposal& p : proposals) keys.push_back(p.key);
  return keys;
}

}  // namespace lumaro::coaching_fixture
