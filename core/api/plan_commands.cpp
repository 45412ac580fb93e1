/*
 * Commands on whole plans sent by the page: checking one, migrating one, making an empty one, and
 * opening one as the core's plan. Plans arrive through args.plan, which reports whether migration
 * changed them. Only openPlan changes CoreState, replacing any open plan.
 */
#include "api/command_groups.h"
#include "keeping/facts_json.h"
#include "plan/json_writer.h"
#include "plan/plan_check.h"
#include "plan/plan_facts.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

// Any JSON value is accepted as "plan"; the answer is checkPlan's problem sentence, or null when
// it finds none.
CommandResult checkPlanCommand(CoreState&, Args& args, Time) {
  const rapidjson::Value* plan = args.any("plan");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    if (auto problem = checkPlan(*plan)) out.string(*problem);
    else out.null();
  });
}

CommandResult migratePlanCommand(CoreState&, Args& args, Time) {
  const std::optional<PlanArg> read = args.plan("plan");
  // args.plan gives nothing when the plan cannot be read, and the refusal sentence is then taken
  // from args.
  if (!read) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    out.startObject();
    out.key("plan");
    writePlan(read->plan, out);
    out.key("changed");
    out.boolean(read->changed);
    out.key("facts");
    writeFacts(out, read->plan);
    out.endObject();
  });
}

CommandResult emptyPlanCommand(CoreState&, Args& args, Time nowMs) {
  // A "now" in the args takes the place of the wall clock.
  const Time at = args.optionalNumber("now").value_or(nowMs);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writePlan(emptyPlan(at), out); });
}

CommandResult openPlanCommand(CoreState& state, Args& args, Time) {
  std::optional<PlanArg> read = args.plan("plan");
  if (!read) return CommandResult::error(args);
  // Any plan already open is released by the unique_ptr and replaced.
  state.open = std::make_unique<OpenPlan>(std::move(read->plan));
  return written([&](JsonWriter& out) {
    out.startObject();
    out.key("changed");
    out.boolean(read->changed);
    // The page already holds the plan it sent; only a migrated one is news.
    if (read->changed) {
      out.key("plan");
      writePlan(state.open->plan, out);
    }
    out.key("facts");
    writeFacts(out, state.open->plan);
    out.endObject();
  });
}

}  // namespace

std::span<const Command> planCommands() {
  static constexpr Command kCommands[] = {
      {"checkPlan", checkPlanCommand},
      {"migratePlan", migratePlanCommand},
      {"emptyPlan", emptyPlanCommand},
      {"openPlan", openPlanCommand},
  };
  return kCommands;
}

}  // namespace lumaro
