/*
 * Shared helpers for the command-line tool. Text is read whole and must be UTF-8, options are read
 * as name and value pairs, and today comes either from --today or from the clock. loadPlan reads,
 * parses and migrates a file, keeping apart a file that cannot be read from one that is not a
 * plan; loadValidPlan turns the second case into an exit status as well.
 */
#include "cli/cli_io.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "plan/js_text.h"
#include "plan/migrate.h"
#include "plan/plan_json.h"
#include "plan/names.h"
#include "scoring/calendar.h"

namespace lumaro::cli {

int failRun(const std::string& sentence) {
  std::cerr << sentence << "\n";
  return kCannotRun;
}

std::optional<std::string> readText(const std::string& path, std::string& problem) {
  std::error_code error;
  // The error_code form does not throw; a folder is caught before trying to open it as a file.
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
  // Only a hard read failure is refused; an empty file passes on as empty text.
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

std::optional<std::map<std::string, std::string>> readOptions(const std::vector<std::string>& args,
                                                              std::size_t from,
                                                              const std::vector<std::string>& allowed,
                                                              std::string& problem) {
  std::map<std::string, std::string> options;
  // Steps two at a time from `from`: with the arguments [command, file, --today, X] and from = 2,
  // it reads "--today" with X.
  for (std::size_t i = from; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      problem = "Unknown option " + name + ".";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      problem = "The option " + name + " needs a value.";
      return std::nullopt;
    }
    // emplace fails for a name already stored, which catches a repeated option.
    if (!options.emplace(name, args[i + 1]).second) {
      problem = "The option " + name + " is given twice.";
      return std::nullopt;
    }
  }
  return options;
}

std::optional<DateKey> todayOption(const std::map<std::string, std::string>& options, std::string& problem) {
  auto given = options.find("--today");
  if (given == options.end()) {
    // Without the option, the day comes from the current clock time.
    return todayKey(std::nullopt, nowMs());
  }
  if (!isDateKey(given->second)) {
    problem = "--today takes a date written as YYYY-MM-DD.";
    return std::nullopt;
  }
  return given->second;
}

bool loadPlan(const std::string& path, Loaded& loaded, int& status) {
  std::string problem;
  auto text = readText(path, problem);
  if (!text) {
    status = failRun(problem);
    return false;
  }
  PlanRead read = readPlan(*text);
  // An unreadable file returns false, but a file that reads and is not a plan returns true with
  // the message, so callers can tell the two apart.
  if (!read.plan) {
    loaded.problem = read.error;
    return true;
  }
  // Migration happens before the plan is handed out, so callers only ever see the migrated form.
  migratePlan(*read.plan);
  loaded.plan = std::move(read.plan);
  return true;
}

bool loadValidPlan(const std::string& path, Plan& plan, int& status) {
  Loaded loaded;
  if (!loadPlan(path, loaded, status)) return false;
  if (!loaded.plan) {
    std::cerr << loaded.problem << "\n";
    // Reaching here means the file was read but is not a plan, so the status is 1, not 2.
    status = kNotAPlan;
    return false;
  }
  plan = std::move(*loaded.plan);
  return true;
}

Time nowMs() {
  using namespace std::chrono;
  // Milliseconds since the epoch, held as a double like the page's time values.
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace lumaro::cli
