#include "cli/coaching_commands.h"

#include <chrono>
#include <iostream>
#include <random>

#include "cli/cli_io.h"
#include "coaching/coaching_json.h"
#include "coaching/proposal_engine.h"
#include "plan/json_writer.h"
#include "scoring/score_index.h"

namespace lumaro::cli {
namespace {

// The plan file and the day of a command that reads `FILE [--today YYYY-MM-DD]`;
// false with the exit status set when either cannot be had.
bool planAndDay(const std::vector<std::string>& args, const std::string& usage, Plan& plan, DateKey& today,
                int& status) {
  if (args.empty()) {
    status = failRun(usage);
    return false;
  }
  std::string problem;
  auto options = readOptions(args, 1, {"--today"}, problem);
  if (!options) {
    status = failRun(problem + " " + usage);
    return false;
  }
  auto day = todayOption(*options, problem);
  if (!day) {
    status = failRun(problem);
    return false;
  }
  today = *day;
  return loadValidPlan(args[0], plan, status);
}

}  // namespace

int proposalsCommand(const std::vector<std::string>& args) {
  Plan plan;
  DateKey today;
  int status = kDone;
  if (!planAndDay(args, "Usage: lumaro-plan proposals FILE [--today YYYY-MM-DD]", plan, today, status))
    return status;
  const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
  // Fresh ids on every call, as the app makes them.
  Mulberry32 random = seededRandom(std::random_device{}());
  JsonWriter out;
  writeProposals(out, proposeChanges(plan, index, today, ProposalIds{random, nowMs()}));
  std::cout << out.text() << "\n";
  return kDone;
}

int vitalFewCommand(const std::vector<std::string>& args) {
  Plan plan;
  DateKey today;
  int status = kDone;
  if (!planAndDay(args, "Usage: lumaro-plan vital-few FILE [--today YYYY-MM-DD]", plan, today, status))
    return status;
  const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
  JsonWriter out;
  writeVitalFewPicks(out, vitalFewPicks(plan, index, today));
  std::cout << out.text() << "\n";
  return kDone;
}

}  // namespace lumaro::cli
