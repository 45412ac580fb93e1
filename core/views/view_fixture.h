// Small plans built in code for the views' tests, with the score index over
// them. The index refers into the plan, so rebuild it after a change.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro::views_fixture {

// A goal named "Goal " followed by the id, running from the start date (default Oct 5, 2026) to
// Mar 1, 2027, which spans the tests' today.
inline Goal goal(std::string id, ScorecardId scorecard = ScorecardId::healthy, double rank = 1,
                 GoalState state = GoalState::active, DateKey start = "2026-10-05") {
  Goal g;
  g.id = std::move(id);
  g.name = "Goal " + g.id;
  g.scorecardId = scorecard;
  g.rank = rank;
  g.state = state;
  g.startDate = std::move(start);
  g.endDate = "2027-03-01";
  return g;
}

// By default, a how-often measure of 4 days a week.
inline Measure measure(std::string id, std::string goalId, MeasureKind kind = MeasureKind::howOften,
                       double target = 4, Period period = Period::week, std::string unit = "days") {
  Measure m;
  m.id = std::move(id);
  m.goalId = std::move(goalId);
  m.label = "Measure " + m.id;
  m.kind = kind;
  m.target = target;
  m.period = period;
  m.unit = std::move(unit);
  return m;
}

inline CheckIn checkIn(std::string measureId, DateKey date, double value = 1) {
  CheckIn c;
  // The id is made from the date's length, the measure id and the date, so two check-ins of the
  // same measure on the same date get the same id.
  c.id = "c" + std::to_string(date.size()) + measureId + date;
  c.measureId = std::move(measureId);
  c.date = std::move(date);
  c.value = value;
  return c;
}

struct Scored {
  Plan plan;
  ScoreIndex index;

  // The index is built right after the plan is moved in, so it refers into this object's plan.
  explicit Scored(Plan p) : plan(std::move(p)) { rebuild(); }
  // Copying is deleted because a copy's index would still refer into the source's plan.
  Scored(const Scored&) = delete;
  Scored& operator=(const Scored&) = delete;

  // Must be called again after any change to plan.goals, plan.measures or plan.checkIns.
  void rebuild() { index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns); }
};

}  // namespace lumaro::views_fixture
