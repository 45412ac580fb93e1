#include "api/score_report.h"

#include <unordered_map>

#include "scoring/view_json.h"
#include "plan/names.h"
#include "scoring/scoring.h"

namespace lumaro {
namespace {

// A measure whose goal has gone is scored as if its goal had neither a start
// nor an end: every week counts and nothing runs out.
Goal goalless() {
  Goal goal;
  goal.startDate = "0000-01-01";
  goal.endDate = "9999-12-31";
  return goal;
}

}  // namespace

void writeScoreReport(JsonWriter& out, const Plan& plan, const ScoreIndex& index, const DateKey& today,
                      int weeks) {
  out.startObject();
  out.key("plan");
  writeScoreView(out, planView(index, today, weeks));

  out.key("scorecards");
  out.startObject();
  for (ScorecardId id : kScorecardIds) {
    out.key(nameOf(id));
    writeScoreView(out, scorecardView(index, id, today, weeks));
  }
  out.endObject();

  out.key("goals");
  out.startObject();
  std::unordered_map<std::string_view, const Goal*> goalsById;
  for (const Goal& goal : plan.goals) {
    goalsById.emplace(goal.id, &goal);
    out.key(goal.id);
    writeScoreView(out, goalView(index, goal, today, weeks));
  }
  out.endObject();

  out.key("measures");
  out.startObject();
  const Goal orphan = goalless();
  for (const Measure& measure : plan.measures) {
    auto found = goalsById.find(measure.goalId);
    const Goal& goal = found != goalsById.end() ? *found->second : orphan;
    out.key(measure.id);
    writeMeasureView(out, measureView(index, measure, goal, today, weeks));
  }
  out.endObject();
  out.endObject();
}

}  // namespace lumaro
