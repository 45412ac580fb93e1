// lumaro-plan: checks, migrates and scores plan files from the command line.
//
//   lumaro-plan check FILE
//   lumaro-plan migrate FILE
//   lumaro-plan scores FILE [--today YYYY-MM-DD] [--weeks N]
//
// Exit status: 0 done, 1 the file is not a valid plan, 2 the command could not
// run (bad arguments, a missing or unreadable file).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/score_report.h"
#include "plan/js_text.h"
#include "plan/json_writer.h"
#include "plan/migrate.h"
#include "plan/names.h"
#include "plan/plan_json.h"
#include "scoring/calendar.h"
#include "scoring/score_index.h"

namespace {

using namespace lumaro;

constexpr const char* kUsage =
    "Usage: lumaro-plan check FILE | migrate FILE | scores FILE [--today YYYY-MM-DD] [--weeks N]";

int failRun(const std::string& sentence) {
  std::cerr << sentence << "\n";
  return 2;
}

// The file's text, or a sentence on why it cannot be read.
std::optional<std::string> readText(const std::string& path, std::string& problem) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    problem = "Cannot read " + path + ": it is a folder, not a file.";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "Cannot open " + path + ": there is no such file, or it cannot be read.";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    problem = "Cannot read " + path + ".";
    return std::nullopt;
  }
  std::string contents = text.str();
  if (!isUtf8(contents)) {
    problem = path + " is not UTF-8 text.";
    return std::nullopt;
  }
  return contents;
}

struct Loaded {
  std::optional<Plan> plan;
  std::string problem;  // the check's first message when there is no plan
};

Loaded loadPlan(const std::string& text) {
  PlanRead read = readPlan(text);
  if (!read.plan) return {std::nullopt, read.error};
  migratePlan(*read.plan);
  return {std::move(read.plan), ""};
}

std::optional<int> wholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoi(text);
}

DateKey localToday() {
  using namespace std::chrono;
  double now = static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
  return todayKey(std::nullopt, now);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return failRun(kUsage);
  const std::string& command = args[0];
  const std::string& path = args[1];
  if (command != "check" && command != "migrate" && command != "scores")
    return failRun("Unknown command \"" + command + "\". " + kUsage);

  DateKey today;
  int weeks = 12;
  if (command == "scores") {
    for (std::size_t i = 2; i < args.size(); i += 2) {
      if (args[i] != "--today" && args[i] != "--weeks") return failRun("Unknown option " + args[i] + ". " + kUsage);
      if (i + 1 >= args.size()) return failRun("The option " + args[i] + " needs a value.");
      if (args[i] == "--today" && isDateKey(args[i + 1])) {
        today = args[i + 1];
      } else if (args[i] == "--today") {
        return failRun("--today takes a date written as YYYY-MM-DD.");
      } else {
        auto n = wholeNumber(args[i + 1]);
        if (!n || *n < 1 || *n > 520) return failRun("--weeks takes a whole number from 1 to 520.");
        weeks = *n;
      }
    }
    if (today.empty()) today = localToday();
  } else if (args.size() != 2) {
    return failRun(kUsage);
  }

  std::string problem;
  auto text = readText(path, problem);
  if (!text) return failRun(problem);
  Loaded loaded = loadPlan(*text);

  if (command == "check") {
    std::cout << (loaded.plan ? "ok" : loaded.problem) << "\n";
    return loaded.plan ? 0 : 1;
  }
  if (!loaded.plan) {
    std::cerr << loaded.problem << "\n";
    return 1;
  }
  JsonWriter out;
  if (command == "migrate") writePlan(*loaded.plan, out);
  else {
    const Plan& plan = *loaded.plan;
    writeScoreReport(out, plan, buildScoreIndex(plan.goals, plan.measures, plan.checkIns), today, weeks);
  }
  std::cout << out.text() << "\n";
  return 0;
}
