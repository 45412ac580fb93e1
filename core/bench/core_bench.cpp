// What Home asks of the core on a heavy plan, step by step.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "api/handle.h"
#include "bench/heavy_plan.h"
#include "coaching/proposal_engine.h"
#include "plan/json_writer.h"
#include "plan/plan_json.h"
#include "scoring/scoring.h"

namespace lumaro {
namespace {

// One fixed day shared by plan building and every view, so timings do not shift with the real
// clock.
const DateKey kToday = "2026-12-15";

// A function-local static, built on the first call and shared by every benchmark below.
const Plan& plan() {
  static const Plan heavy = heavyPlan(kToday);
  return heavy;
}

const std::string& planText() {
  // The JSON text is made once from that same plan and read by all the parse and boundary
  // benchmarks.
  static const std::string text = planToJson(plan());
  return text;
}

void BM_ParseJson(benchmark::State& state) {
  for (auto _ : state) {
    rapidjson::Document doc;
    // Full-precision number parsing is chosen here, so its cost is part of the timing.
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(planText().c_str(), planText().size());
    benchmark::DoNotOptimize(doc);
  }
  // Reporting bytes lets the output show throughput as well as time per run.
  state.SetBytesProcessed(state.iterations() * planText().size());
}

void BM_CheckPlan(benchmark::State& state) {
  // Parsing happens outside the loop, so only checkPlan on the ready document is timed.
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(planText().c_str(), planText().size());
  for (auto _ : state) benchmark::DoNotOptimize(checkPlan(doc));
}

void BM_ReadPlan(benchmark::State& state) {
  // readPlan goes from raw text to records, so this covers the parse plus whatever it does after.
  for (auto _ : state) benchmark::DoNotOptimize(readPlan(planText()));
  state.SetBytesProcessed(state.iterations() * planText().size());
}

void BM_WritePlan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(planToJson(plan()));
  state.SetBytesProcessed(state.iterations() * planText().size());
}

void BM_BuildScoreIndex(benchmark::State& state) {
  // The index is rebuilt from the whole plan on every iteration.
  for (auto _ : state) benchmark::DoNotOptimize(buildScoreIndex(plan().goals, plan().measures, plan().checkIns));
}

// Every view Home draws: the plan, four scorecards, each goal and measure.
void homeViews(const ScoreIndex& index) {
  benchmark::DoNotOptimize(planView(index, kToday));
  for (ScorecardId id : kScorecardIds) benchmark::DoNotOptimize(scorecardView(index, id, kToday));
  for (const Goal& goal : plan().goals) {
    benchmark::DoNotOptimize(goalView(index, goal, kToday));
    // measuresOf hands back pointers, dereferenced here for each measure view.
    for (const Measure* measure : measuresOf(index, goal.id))
      benchmark::DoNotOptimize(measureView(index, *measure, goal, kToday));
  }
}

void BM_HomeViews(benchmark::State& state) {
  // Built once before timing; compared with BM_IndexAndHomeViews, the difference is the cost of
  // building the index.
  const ScoreIndex index = buildScoreIndex(plan().goals, plan().measures, plan().checkIns);
  for (auto _ : state) homeViews(index);
}

void BM_IndexAndHomeViews(benchmark::State& state) {
  for (auto _ : state) homeViews(buildScoreIndex(plan().goals, plan().measures, plan().checkIns));
}

// One run of the proposal engine, every kind, as after the page's quiet time.
void BM_ProposeChanges(benchmark::State& state) {
  const ScoreIndex index = buildScoreIndex(plan().goals, plan().measures, plan().checkIns);
  // Seed 1 keeps the proposal ids the same from one benchmark run to the next.
  Mulberry32 random = seededRandom(1);
  for (auto _ : state) benchmark::DoNotOptimize(proposeChanges(plan(), index, kToday, ProposalIds{random, 0}));
}

// The page's path: the plan crosses the boundary once, then every view is asked for.
void BM_BoundaryOpenPlan(benchmark::State& state) {
  // The plan text is spliced in raw as the value of "plan", and the request is built before
  // timing.
  const std::string request = "{\"command\":\"openPlan\",\"args\":{\"plan\":" + planText() + "}}";
  for (auto _ : state) {
    // A fresh state each time, so every iteration opens the plan into an empty core.
    CoreState core;
    benchmark::DoNotOptimize(handle(core, request, 0));
  }
}

void BM_BoundaryScores(benchmark::State& state) {
  CoreState core;
  // The plan is opened once before timing; each scores request then works on that opened state.
  handle(core, "{\"command\":\"openPlan\",\"args\":{\"plan\":" + planText() + "}}", 0);
  const std::string request = "{\"command\":\"scores\",\"args\":{\"today\":\"" + kToday + "\"}}";
  for (auto _ : state) benchmark::DoNotOptimize(handle(core, request, 0));
}

// Each benchmark is reported in milliseconds, the scale these heavy-plan steps are measured in.
BENCHMARK(BM_ParseJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildScoreIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexAndHomeViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProposeChanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundaryOpenPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundaryScores)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumaro

BENCHMARK_MAIN();
