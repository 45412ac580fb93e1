#pragma once

#include <string>
#include <vector>

#include "app/result.h"

namespace lumaro::shell {

struct CommandLine {
  bool automation = false;  // let WebKitWebDriver drive the window
  bool show_version = false;
  bool show_help = false;
  bool report_marks = false;  // print the page's start-up marks (benchmarks)
  bool empty_page = false;    // serve an empty page instead of the app (benchmarks)
};

// Reads the program's arguments (without the program name).
Result<CommandLine> read_command_line(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace lumaro::shell
