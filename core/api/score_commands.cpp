/*
 * Answers the "scores" command with every score of a plan, once today and the week count read
 * cleanly. A plan given in the arguments is scored with an index built on the spot from its goals,
 * measures and check-ins. Without one, the open plan is scored with the index it already keeps.
 * With neither there is an error, and nothing in the state changes either way.
 */
#include "api/command_args.h"
#include "api/command_groups.h"
#include "api/score_report.h"
#include "plan/json_writer.h"
#include "scoring/scoring.h"

namespace lumaro {
namespace {

CommandResult scoresCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  Read<int> weeks = weeksArg(args);
  if (!weeks.value) return CommandResult::error(weeks.problem);

  JsonWriter out;
  if (hasArg(args, "plan")) {
    Read<PlanArg> read = planArg(args);
    if (!read.value) return CommandResult::error(read.problem);
    const Plan& plan = read.value->plan;
    const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
    writeScoreReport(out, plan, index, *today.value, *weeks.value);
  } else if (state.open) {
    writeScoreReport(out, state.open->plan, state.open->index, *today.value, *weeks.value);
  } else {
    return CommandResult::error("No plan is open.");
  }
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> scoreCommands() {
  static constexpr Command kCommands[] = {
      {"scores", scoresCommand},
  };
  return kCommands;
}

}  // namespace lumaro
