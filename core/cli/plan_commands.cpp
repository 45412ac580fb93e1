/*
 * Runs check, migrate and scores on a plan file. Each loads the file with loadPlan into a Loaded
 * that holds either a plan or a problem, and an unreadable file stops the command with the status
 * loadPlan sets. check prints ok or the problem on standard output. migrate and scores print the
 * problem on standard error; otherwise they write the plan back as JSON, or a score report for
 * today over a number of weeks.
 */
#include "cli/plan_commands.h"

#include <iostream>
#include <optional>

#include "api/score_report.h"
#include "cli/cli_io.h"
#include "plan/json_writer.h"
#include "plan/migrate.h"
#include "plan/plan_json.h"
#include "scoring/score_index.h"

namespace lumaro::cli {
namespace {

// Accepts only one to four ASCII digits, so signs, spaces and longer text are refused before
// std::stoi, which then cannot throw or overflow. For example, "0520" gives 520, while "12345" and
// "-3" give none.
std::optional<int> wholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoi(text);
}

}  // namespace

int checkCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return failRun("Usage: lumaro-plan check FILE");
  Loaded loaded;
  int status = kDone;
  if (!loadPlan(args[0], loaded, status)) return status;
  // Unlike migrate and scores, check writes the problem to standard output, and it still exits
  // with kNotAPlan.
  std::cout << (loaded.plan ? "ok" : loaded.problem) << "\n";
  return loaded.plan ? kDone : kNotAPlan;
}

int migrateCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return failRun("Usage: lumaro-plan migrate FILE");
  Loaded loaded;
  int status = kDone;
  if (!loadPlan(args[0], loaded, status)) return status;
  if (!loaded.plan) {
    std::cerr << loaded.problem << "\n";
    return kNotAPlan;
  }
  JsonWriter out;
  writePlan(*loaded.plan, out);
  std::cout << out.text() << "\n";
  return kDone;
}

int scoresCommand(const std::vector<std::string>& args) {
  constexpr const char* kUsage = "Usage: lumaro-plan scores FILE [--today YYYY-MM-DD] [--weeks N]";
  if (args.empty()) return failRun(kUsage);
  std::string problem;
  auto options = readOptions(args, 1, {"--today", "--weeks"}, problem);
  if (!options) return failRun(problem + " " + kUsage);
  auto today = todayOption(*options, problem);
  if (!today) return failRun(problem);
  // 12 weeks when --weeks is absent. A given value must pass wholeNumber and lie from 1 to 520, so
  // "0" or "600" is a run error.
  int weeks = 12;
  if (auto given = options->find("--weeks"); given != options->end()) {
    auto n = wholeNumber(given->second);
    if (!n || *n < 1 || *n > 520) return failRun("--weeks takes a whole number from 1 to 520.");
    weeks = *n;
  }
  Loaded loaded;
  int status = kDone;
  // Options are checked before the file is loaded, so a bad --weeks is reported even when the file
  // is missing.
  if (!loadPlan(args[0], loaded, status)) return status;
  if (!loaded.plan) {
    std::cerr << loaded.problem << "\n";
    return kNotAPlan;
  }
  const Plan& plan = *loaded.plan;
  JsonWriter out;
  writeScoreReport(out, plan, buildScoreIndex(plan.goals, plan.measures, plan.checkIns), *today, weeks);
  std::cout << out.text() << "\n";
  return kDone;
}

}  // namespace lumaro::cli
