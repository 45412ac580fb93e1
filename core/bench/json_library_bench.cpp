// Why the core reads JSON with RapidJSON: the same heavy plan text parsed by
// RapidJSON and by nlohmann-json. Built only where nlohmann-json is installed.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <nlohmann/json.hpp>

#include "bench/heavy_plan.h"
#include "plan/plan_json.h"

namespace {

// Uses the same heavy plan and day as the core benchmarks, so the two libraries are timed on
// identical text.
const std::string& planText() {
  static const std::string text = lumaro::planToJson(lumaro::heavyPlan("2026-12-15"));
  return text;
}

void BM_RapidJsonParse(benchmark::State& state) {
  for (auto _ : state) {
    rapidjson::Document doc;
    // The iterative flag makes RapidJSON parse without recursion, so deep nesting cannot exhaust
    // the call stack.
    doc.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(planText().c_str(),
                                                                                   planText().size());
    benchmark::DoNotOptimize(doc);
  }
  // Bytes processed puts all three parsers on a common throughput scale.
  state.SetBytesProcessed(state.iterations() * planText().size());
}

void BM_NlohmannParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(planText()));
  state.SetBytesProcessed(state.iterations() * planText().size());
}

void BM_NlohmannOrderedParse(benchmark::State& state) {
  // ordered_json keeps object keys in the order they appear, at extra cost over plain json.
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(planText()));
  state.SetBytesProcessed(state.iterations() * planText().size());
}

BENCHMARK(BM_RapidJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannOrderedParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
