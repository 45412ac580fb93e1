// The Me Dos page and the lists on the heavy plan with a long history of Me
// Dos: every redraw of the page (a tick, a filter) builds the whole view.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/heavy_plan.h"
#include "scoring/calendar.h"
#include "scoring/score_index.h"
#include "views/lists.h"
#include "views/me_dos.h"

namespace lumaro {
namespace {

const DateKey kDay = "2026-12-15";

// The heavy plan with 600 Me Dos (two in three done, due dates across a year,
// some tied to goals) and 40 lists of 25 lines.
const Plan& planWithMeDos() {
  static const Plan plan = [] {
    Plan p = heavyPlan(kDay);
    for (int i = 0; i < 600; ++i) {
      MeDo d;
      d.id = "d" + std::to_string(i);
      d.item = "Thing to do " + std::to_string(i);
      if (i % 4 != 0) d.due = addDays(kDay, (i % 365) - 300);
      d.priority = 1 + i % 10;
      d.scorecards = {kScorecardIds[i % 4]};
      if (i % 3 == 0 && !p.goals.empty()) d.goalId = p.goals[static_cast<std::size_t>(i) % p.goals.size()].id;
      d.done = i % 3 != 0;
      if (d.done) d.doneAt = noonOf(addDays(kDay, -(i % 200)));
      d.createdAt = i;
      p.meDos.push_back(std::move(d));
    }
    for (int l = 0; l < 40; ++l) {
      PlanList list{"l" + std::to_string(l), "List " + std::to_string(l), {}, l, {}};
      for (int n = 0; n < 25; ++n) list.lines.push_back({"ln" + std::to_string(n), "Line " + std::to_string(n), n % 2 == 0, {}});
      p.lists.push_back(std::move(list));
    }
    return p;
  }();
  return plan;
}

void BM_MeDosView(benchmark::State& state) {
  const Plan& plan = planWithMeDos();
  const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
  MeDosArgs args;
  if (state.range(0) == 1) args.filter = ScorecardId::money;
  for (auto _ : state) benchmark::DoNotOptimize(buildMeDos(plan, index, kDay, args));
}

void BM_ListsView(benchmark::State& state) {
  const Plan& plan = planWithMeDos();
  const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
  for (auto _ : state) benchmark::DoNotOptimize(buildLists(plan, index, kDay, {}));
}

}  // namespace

BENCHMARK(BM_MeDosView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListsView)->Unit(benchmark::kMicrosecond);

}  // namespace lumaro
