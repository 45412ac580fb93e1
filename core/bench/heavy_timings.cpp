// The same core work timed natively and as WebAssembly (under Node), so the
// two can be set side by side: the median and the fastest milliseconds of each
// step on the heavy plan, one JSON line per step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/handle.h"
#include "bench/drafting_samples.h"
#include "bench/heavy_plan.h"
#include "coaching/proposal_engine.h"
#include "drafting/sentence_reader.h"
#include "drafting/smart_report.h"
#include "plan/plan_json.h"
#include "scoring/scoring.h"

namespace {

using namespace lumaro;

// The median of the runs, and the fastest: on a machine shared with other
// work the fastest is the steadier figure to compare builds by.
struct Timing {
  double median = 0;
  double fastest = 0;
};

Timing timeRuns(int runs, const std::function<void()>& step) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    step();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.front()};
}

void report(const char* name, Timing t) {
  std::printf("{\"step\":\"%s\",\"ms\":%.3f,\"fastestMs\":%.3f}\n", name, t.median, t.fastest);
}
void report(const char* name, double ms) { report(name, Timing{ms, ms}); }

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  // A second argument times only the steps whose names hold it, for a
  // profile of one step without the plan's reading around it.
  const std::string only = argc > 2 ? argv[2] : "";
  const auto wanted = [&](const char* name) { return std::string_view(name).find(only) != std::string_view::npos; };
  const auto step = [&](const char* name, int times, const std::function<void()>& work) {
    if (wanted(name)) report(name, timeRuns(times, work));
  };
  const DateKey today = "2026-12-15";
  // Noon of that day: a check-in goes where the page's would, at the newest end.
  const Time now = 1797336000000.0;
  const Plan plan = heavyPlan(today);
  const std::string text = planToJson(plan);
  std::printf("{\"planBytes\":%zu,\"checkIns\":%zu,\"measures\":%zu,\"goals\":%zu}\n", text.size(),
              plan.checkIns.size(), plan.measures.size(), plan.goals.size());

  std::size_t sink = 0;  // keeps the work from being optimised away
  step("readPlan (parse, check, records)", runs, [&] { sink += readPlan(text).plan->checkIns.size(); });
  step("planToJson", runs, [&] { sink += planToJson(plan).size(); });
  step("buildScoreIndex", runs, [&] {
    sink += buildScoreIndex(plan.goals, plan.measures, plan.checkIns).daysByMeasure.size();
  });
  const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
  step("Home views (plan, 4 scorecards, 24 goals, 48 measures)", runs, [&] {
    sink += planView(index, today).series.size();
    for (ScorecardId id : kScorecardIds) sink += scorecardView(index, id, today).series.size();
    for (const Goal& goal : plan.goals) {
      sink += goalView(index, goal, today).series.size();
      for (const Measure* measure : measuresOf(index, goal.id))
        sink += measureView(index, *measure, goal, today).results.size();
    }
  });
  // Start-up: the stored text attached as it stands, read, decided on and opened.
  const std::string start = "{\"command\":\"openStartPlan\",\"args\":{\"embedded\":null,\"markerSeen\":false}}";
  step("handle openStartPlan (start-up: the stored text read and opened)", runs, [&] {
    CoreState state;
    state.fixedToday = today;
    sink += handle(state, start, now, text).size();
  });
  const std::string open = "{\"command\":\"openPlan\",\"args\":{\"plan\":" + text + "}}";
  step("handle openPlan (a plan sent inside the request)", runs, [&] {
    CoreState state;
    sink += handle(state, open, now).size();
  });
  CoreState state;
  state.fixedToday = today;
  handle(state, start, now, text);
  step("handle scores (every view as JSON)", runs, [&] {
    sink += handle(state, "{\"command\":\"scores\",\"args\":{}}", now).size();
  });
  const std::string home = "{\"command\":\"home\",\"args\":{}}";
  step("handle home (Home in one answer)", runs, [&] { sink += handle(state, home, now).size(); });
  // A goal's page: its charts, calendar and lists over 900 days of check-ins.
  const std::string goal = "{\"command\":\"goal\",\"args\":{\"goalId\":\"" + plan.goals.front().id + "\"}}";
  step("handle goal (a goal's page in one answer)", runs, [&] { sink += handle(state, goal, now).size(); });
  // The proposal engine after the quiet time: one run of every kind over the
  // plan, and the command that raises what it gives (after the first run its
  // keys are held, so later runs raise nothing but do all the work).
  step("proposeChanges (one engine run)", runs, [&] {
    Mulberry32 random = seededRandom(1);
    sink += proposeChanges(plan, index, today, ProposalIds{random, now}).size();
  });
  const std::string engine = "{\"command\":\"runProposalEngine\",\"args\":{}}";
  step("handle runProposalEngine", runs, [&] { sink += handle(state, engine, now).size(); });
  // One tap: the store adds the check-in and a point, redoes the measure's
  // days in the index and answers with a patch; then Home is asked again.
  const std::string tap =
      "{\"command\":\"checkIn\",\"args\":{\"measureId\":\"" + plan.measures.front().id + "\",\"value\":1}}";
  step("handle checkIn (patch, index updated)", runs, [&] { sink += handle(state, tap, now).size(); });
  step("handle checkIn then home", runs, [&] {
    sink += handle(state, tap, now).size();
    sink += handle(state, home, now).size();
  });
  // After each change the page's saving asks the plan's facts and what the
  // change leads to; neither may cost the plan crossing back.
  const std::string facts = handle(state, "{\"command\":\"planFacts\",\"args\":{}}", now);
  const std::string factsValue = facts.substr(facts.find("\"value\":") + 8, facts.size() - facts.find("\"value\":") - 9);
  const std::string change = "{\"command\":\"changeStep\",\"args\":{\"plan\":" + factsValue +
                             ",\"keptLineage\":null,\"accepted\":null,\"blankLineages\":[],"
                             "\"startingOver\":false,\"asking\":false}}";
  const std::string write = "{\"command\":\"writeStep\",\"args\":{\"dirty\":true,\"plan\":" + factsValue +
                            ",\"keptLineage\":null,\"asking\":false}}";
  if (handle(state, change, now).rfind("{\"ok\":true", 0) != 0 || handle(state, write, now).rfind("{\"ok\":true", 0) != 0) {
    std::fprintf(stderr, "The saving steps were refused.\n");
    return 1;
  }
  step("handle planFacts, changeStep, writeStep", runs, [&] {
    sink += handle(state, "{\"command\":\"planFacts\",\"args\":{}}", now).size();
    sink += handle(state, change, now).size();
    sink += handle(state, write, now).size();
  });
  // Making goals: "Draft it" on a short sentence and on a full one of 240
  // characters, and the SMART report each keystroke asks for. The first
  // sentence read also builds the library index, timed once on its own.
  if (const char* first = "readGoalSentence, first use (builds the library index)"; wanted(first)) {
    auto start = std::chrono::steady_clock::now();
    sink += readGoalSentence("", std::nullopt, kDraftingToday).measures.size();
    report(first, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  step("readGoalSentence (a short sentence)", runs * 20, [&] {
    sink += readGoalSentence(draftingSentences().front(), std::nullopt, kDraftingToday).measures.size();
  });
  step("readGoalSentence (240 characters)", runs * 20, [&] {
    sink += readGoalSentence(draftingSentences().back(), std::nullopt, kDraftingToday).measures.size();
  });
  const SmartCard card = draftingCard();
  step("smartReport (a card of three measures)", runs * 20, [&] { sink += smartReport(card).score; });
  std::printf("{\"checksum\":%zu}\n", sink);
  return 0;
}
