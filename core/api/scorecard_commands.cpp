// One scorecard's page in one answer built by its view (core/views/scorecard.h).
#include "api/command_groups.h"
#include "views/scorecard_json.h"

namespace lumaro {
namespace {

// {id} -> one scorecard in full.
CommandResult scorecardCommand(OnOpenPlan& call, Args& args) {
  const ScorecardArgs scorecard{args.scorecard("id")};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    writeScorecard(out, buildScorecard(call.open.plan, call.open.index, call.today, scorecard));
  });
}

}  // namespace

std::span<const Command> scorecardCommands() {
  static constexpr Command kCommands[] = {
      {"scorecard", onOpenPlan<scorecardCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
