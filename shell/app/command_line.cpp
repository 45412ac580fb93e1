/*
 * Parses the shell's arguments into a CommandLine of flags, failing on the first argument it does
 * not know; kUsage is the matching help text.
 */
#include "app/command_line.h"

namespace lumaro::shell {

const char* const kUsage =
    "Usage: lumaro [--automation] [--report-marks] [--empty-page]\n"
    "\n"
    "  --automation    allow WebKitWebDriver to control the window (for tests)\n"
    "  --report-marks  print the page's start-up marks on standard output (for benchmarks)\n"
    "  --empty-page    show an empty page instead of the app (the benchmarks' floor)\n"
    "  --version       print the version and exit\n"
    "  --help          print this text and exit\n";

// Flags may come in any order and may repeat. An empty list leaves every flag false. Setting
// show_version or show_help only records the request, and the caller decides what to do with it.
Result<CommandLine> read_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  for (const std::string& arg : args) {
    if (arg == "--automation") {
      line.automation = true;
    } else if (arg == "--report-marks") {
      line.report_marks = true;
    } else if (arg == "--empty-page") {
      line.empty_page = true;
    } else if (arg == "--version") {
      line.show_version = true;
    } else if (arg == "--help" || arg == "-h") {
      line.show_help = true;
    } else {
      // The sentence names only the first unknown argument, and no flags read so far are returned.
      return failure<CommandLine>("The option " + arg + " is not known.");
    }
  }
  return success(line);
}

}  // namespace lumaro::shell
