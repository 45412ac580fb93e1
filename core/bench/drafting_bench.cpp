// Making goals: "Draft it" reads one sentence, and every keystroke on the
// goal card asks for the SMART report again; both must answer well within a
// frame.
#include <benchmark/benchmark.h>

#include "bench/drafting_samples.h"
#include "drafting/first_step_ideas.h"
#include "drafting/sentence_reader.h"
#include "drafting/smart_report.h"
#include "drafting/topic_rules.h"

namespace lumaro {
namespace {

void BM_ReadGoalSentence(benchmark::State& state) {
  const std::string_view sentence = draftingSentences()[static_cast<std::size_t>(state.range(0))];
  readGoalSentence("", std::nullopt, kDraftingToday);  // the library index is built once, before timing
  for (auto _ : state) benchmark::DoNotOptimize(readGoalSentence(sentence, std::nullopt, kDraftingToday));
  state.SetLabel(std::string(sentence.substr(0, 32)));
}
BENCHMARK(BM_ReadGoalSentence)->DenseRange(0, static_cast<int>(draftingSentences().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_SentenceTopicTags(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sentenceTopicTags(draftingSentences().back()));
}
BENCHMARK(BM_SentenceTopicTags)->Unit(benchmark::kMicrosecond);

void BM_SmartReport(benchmark::State& state) {
  const SmartCard card = draftingCard();
  for (auto _ : state) benchmark::DoNotOptimize(smartReport(card));
}
BENCHMARK(BM_SmartReport)->Unit(benchmark::kMicrosecond);

void BM_FirstStepIdeas(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(firstStepIdeas(std::nullopt, "Walk with mom", "Walk 7,000 steps a day with my mom.",
                                            ScorecardId::people));
}
BENCHMARK(BM_FirstStepIdeas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumaro
