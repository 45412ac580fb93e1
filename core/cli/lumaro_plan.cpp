// lumaro-plan: checks, migrates and scores plan files, says what a plan would
// propose about itself, and drafts and checks goals, from the command line.
//
//   lumaro-plan check FILE
//   lumaro-plan migrate FILE
//   lumaro-plan scores FILE [--today YYYY-MM-DD] [--weeks N]
//   lumaro-plan draft "SENTENCE" [--scorecard healthy|people|money|better] [--today YYYY-MM-DD]
//   lumaro-plan tags "TEXT" [--scorecard ID]
//   lumaro-plan smart CARD.json [--today YYYY-MM-DD]
//   lumaro-plan proposals FILE [--today YYYY-MM-DD]
//   lumaro-plan vital-few FILE [--today YYYY-MM-DD]
//   lumaro-plan csv checkins FILE
//   lumaro-plan csv goals FILE [--today YYYY-MM-DD]
//   lumaro-plan import FILE
//
// Exit status: 0 done, 1 the file is not a valid plan, 2 the command could not
// run (bad arguments, a missing or unreadable file).
#include <string>
#include <vector>

#include "cli/cli_io.h"
#include "cli/coaching_commands.h"
#include "cli/file_commands.h"
#include "cli/goal_commands.h"
#include "cli/plan_commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: lumaro-plan check FILE | migrate FILE | scores FILE [--today YYYY-MM-DD] [--weeks N]"
    " | draft \"SENTENCE\" [--scorecard ID] [--today YYYY-MM-DD] | tags \"TEXT\" [--scorecard ID]"
    " | smart CARD.json [--today YYYY-MM-DD] | proposals FILE [--today YYYY-MM-DD]"
    " | vital-few FILE [--today YYYY-MM-DD] | csv checkins FILE | csv goals FILE [--today YYYY-MM-DD]"
    " | import FILE";

}  // namespace

int main(int argc, char** argv) {
  using namespace lumaro::cli;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return failRun(kUsage);
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "check") return checkCommand(args);
  if (command == "migrate") return migrateCommand(args);
  if (command == "scores") return scoresCommand(args);
  if (command == "draft") return draftCommand(args);
  if (command == "tags") return tagsCommand(args);
  if (command == "smart") return smartCommand(args);
  if (command == "proposals") return proposalsCommand(args);
  if (command == "vital-few") return vitalFewCommand(args);
  if (command == "csv") return csvCommand(args);
  if (command == "import") return importCommand(args);
  return failRun("Unknown command \"" + command + "\". " + kUsage);
}
