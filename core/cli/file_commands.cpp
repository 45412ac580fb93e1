/*
 * Runs the csv and import commands. Both read a file through importedPlan, which turns it into a
 * plan the way the app's import does. They then write either one of the two CSV files or the plan
 * as JSON to standard output. Argument errors and unreadable files end the run through failRun
 * before any plan is read or printed. A file that holds no plan has its message printed on
 * standard error and ends with kNotAPlan.
 */
#include "cli/file_commands.h"

#include <iostream>
#include <optional>

#include "cli/cli_io.h"
#include "files/plan_csv.h"
#include "files/plan_file.h"
#include "plan/json_writer.h"
#include "plan/plan_json.h"
#include "scoring/score_index.h"

namespace lumaro::cli {
namespace {

// The file's plan as the app's import reads it; the person's message on
// standard error (exit 1) when it holds none, or a run error (exit 2) when
// the file cannot be read at all.
std::optional<Plan> importedPlan(const std::string& path, int& status) {
  std::string problem;
  auto text = readText(path, problem);
  if (!text) {
    status = failRun(problem);
    return std::nullopt;
  }
  PlanFileRead read = readPlanFile(*text, nowMs());
  if (!read.plan) {
    std::cerr << read.message << "\n";
    // The status is set, but the empty optional still comes back below, so callers test the plan,
    // not the status, to know whether to stop.
    status = kNotAPlan;
  }
  return std::move(read.plan);
}

}  // namespace

int csvCommand(const std::vector<std::string>& args) {
  constexpr const char* kUsage = "Usage: lumaro-plan csv checkins FILE | csv goals FILE [--today YYYY-MM-DD]";
  if (args.size() < 2) return failRun(kUsage);
  const std::string& which = args[0];
  if (which != "checkins" && which != "goals") return failRun("Unknown file \"" + which + "\". " + kUsage);
  std::string problem;
  // Only the goals file lists --today among its accepted options; for checkins the list is empty.
  auto options = readOptions(args, 2, which == "goals" ? std::vector<std::string>{"--today"} : std::vector<std::string>{}, problem);
  if (!options) return failRun(problem + " " + kUsage);
  // todayOption runs for checkins too, but its value is used only for the goals file.
  auto today = todayOption(*options, problem);
  if (!today) return failRun(problem);
  int status = kDone;
  std::optional<Plan> plan = importedPlan(args[1], status);
  if (!plan) return status;
  if (which == "checkins") {
    std::cout << checkInsCsv(*plan);
  } else {
    // The goals CSV needs scores, so a score index is built from the plan's goals, measures and
    // check-ins and read as of today.
    std::cout << goalsCsv(*plan, buildScoreIndex(plan->goals, plan->measures, plan->checkIns), *today);
  }
  return kDone;
}

int importCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return failRun("Usage: lumaro-plan import FILE");
  int status = kDone;
  std::optional<Plan> plan = importedPlan(args[0], status);
  if (!plan) return status;
  JsonWriter out;
  writePlan(*plan, out);
  std::cout << out.text() << "\n";
  return kDone;
}

}  // namespace lumaro::cli
