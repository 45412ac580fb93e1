#include "app/command_line.h"

namespace lumaro::shell {

const char* const kUsage =
    "Usage: lumaro [--automation]\n"
    "\n"
    "  --automation  allow WebKitWebDriver to control the window (for tests)\n"
    "  --version     print the version and exit\n"
    "  --help        print this text and exit\n";

Result<CommandLine> read_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  for (const std::string& arg : args) {
    if (arg == "--automation") {
      line.automation = true;
    } else if (arg == "--version") {
      line.show_version = true;
    } else if (arg == "--help" || arg == "-h") {
      line.show_help = true;
    } else {
      return failure<CommandLine>("The option " + arg + " is not known.");
    }
  }
  return success(line);
}

}  // namespace lumaro::shell
