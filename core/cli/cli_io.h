// What every lumaro-plan command shares: reading a file as UTF-8 text,
// reading --options, today's date, and failing with one sentence.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"

namespace lumaro::cli {

// Exit status: 0 done, 1 the file is not a valid plan, 2 the command could
// not run (bad arguments, a missing or unreadable file).
inline constexpr int kDone = 0;
inline constexpr int kNotAPlan = 1;
inline constexpr int kCannotRun = 2;

// Prints the sentence on standard error and gives kCannotRun.
int failRun(const std::string& sentence);

// The file's text, or a sentence on why it cannot be read (missing, a
// folder, unreadable, not UTF-8).
std::optional<std::string> readText(const std::string& path, std::string& problem);

// "--name value" pairs after the command's own arguments; a sentence in
// `problem` for an option not in `allowed`, a repeated one or one without
// a value.
std::optional<std::map<std::string, std::string>> readOptions(const std::vector<std::string>& args,
                                                              std::size_t from,
                                                              const std::vector<std::string>& allowed,
                                                              std::string& problem);

// The day --today names, or the local today without it; none (with the
// sentence in `problem`) for a value that is not YYYY-MM-DD.
std::optional<DateKey> todayOption(const std::map<std::string, std::string>& options, std::string& problem);

struct Loaded {
  std::optional<Plan> plan;
  std::string problem;  // the check's first message when there is no plan
};

// The plan of the file, migrated; false with the exit status set when the
// file cannot be read. A file that is not a plan gives no plan and the
// check's message.
bool loadPlan(const std::string& path, Loaded& loaded, int& status);

// The file's plan for a command that works on it: false with the exit status
// set (after saying why) when it cannot be read or is not a plan.
bool loadValidPlan(const std::string& path, Plan& plan, int& status);

// The clock's time in milliseconds, as the page's Date.now() gives it.
Time nowMs();

}  // namespace lumaro::cli
