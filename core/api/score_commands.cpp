#include "api/command_groups.h"
#include "api/score_report.h"
#include "plan/json_writer.h"
#include "scoring/scoring.h"

namespace lumaro {
namespace {

// Every view of `plan`, or of the open plan when none is sent.
CommandResult scoresCommand(CoreState& state, Args& args, Time nowMs) {
  const DateKey today = args.today(state, nowMs);
  const int weeks = args.optionalWhole("weeks", 1, 520).value_or(kViewWeeks);
  const std::optional<PlanArg> sent = args.raw("plan") ? args.plan("plan") : std::nullopt;
  if (!args.ok()) return CommandResult::error(args);
  if (sent) {
    const ScoreIndex index = buildScoreIndex(sent->plan.goals, sent->plan.measures, sent->plan.checkIns);
    return written([&](JsonWriter& out) { writeScoreReport(out, sent->plan, index, today, weeks); });
  }
  if (!state.open) return CommandResult::error(std::string(kNoPlanOpen));
  return written([&](JsonWriter& out) { writeScoreReport(out, state.open->plan, state.open->index, today, weeks); });
}

}  // namespace

std::span<const Command> scoreCommands() {
  static constexpr Command kCommands[] = {
      {"scores", scoresCommand},
  };
  return kCommands;
}

}  // namespace lumaro
