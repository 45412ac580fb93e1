// Small plans built in code for the scoring tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro::fixture {

inline Goal goal(std::string id, ScorecardId scorecard = ScorecardId::healthy, double rank = 1,
                 DateKey start = "2024-01-01", DateKey end = "2024-12-31") {
  Goal g;
  g.id = std::move(id);
  g.scorecardId = scorecard;
  g.rank = rank;
  g.startDate = std::move(start);
  g.endDate = std::move(end);
  return g;
}

inline Measure measure(std::string id, std::string goalId, MeasureKind kind, double target,
                       Period period = Period::week, std::optional<double> start = std::nullopt) {
  Measure m;
  m.id = std::move(id);
  m.goalId = std::move(goalId);
  m.kind = kind;
  m.target = target;
  m.period = period;
  m.start = start;
  return m;
}

inline CheckIn checkIn(std::string measureId, DateKey date, double value) {
  CheckIn c;
  c.measureId = std::move(measureId);
  c.date = std::move(date);
  c.value = value;
  return c;
}

// The records of a plan and an index over them; the index refers into the
// vectors, so rebuild it after changing them.
struct Scored {
  std::vector<Goal> goals;
  std::vector<Measure> measures;
  std::vector<CheckIn> checkIns;
  ScoreIndex index;

  Scored(std::vector<Goal> g, std::vector<Measure> m, std::vector<CheckIn> c)
      : goals(std::move(g)), measures(std::move(m)), checkIns(std::move(c)) {
    rebuild();
  }
  Scored(const Scored&) = delete;
  Scored& operator=(const Scored&) = delete;

  void rebuild() { index = buildScoreIndex(goals, measures, checkIns); }
};

}  // namespace lumaro::fixture
