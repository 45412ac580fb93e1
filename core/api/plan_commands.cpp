#include "api/command_args.h"
#include "api/command_groups.h"
#include "keeping/facts_json.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "plan/plan_facts.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

CommandResult checkPlanCommand(CoreState&, const rapidjson::Value& args, Time) {
  const rapidjson::Value* found = field(args, "plan");
  if (!found) return CommandResult::error("No plan was given.");
  JsonWriter out;
  if (auto problem = checkPlan(*found)) out.string(*problem);
  else out.null();
  return CommandResult::value(out.take());
}

CommandResult migratePlanCommand(CoreState&, const rapidjson::Value& args, Time) {
  Read<PlanArg> read = planArg(args);
  if (!read.value) return CommandResult::error(read.problem);
  const PlanArg& arg = *read.value;
  JsonWriter out;
  out.startObject();
  out.key("plan");
  writePlan(arg.plan, out);
  out.key("changed");
  out.boolean(arg.changed);
  out.key("facts");
  writeFacts(out, arg.plan);
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult emptyPlanCommand(CoreState&, const rapidjson::Value& args, Time nowMs) {
  const rapidjson::Value* now = field(args, "now");
  Time at = now && now->IsNumber() ? now->GetDouble() : nowMs;
  JsonWriter out;
  writePlan(emptyPlan(at), out);
  return CommandResult::value(out.take());
}

CommandResult openPlanCommand(CoreState& state, const rapidjson::Value& args, Time) {
  Read<PlanArg> read = planArg(args);
  if (!read.value) return CommandResult::error(read.problem);
  PlanArg& arg = *read.value;
  state.open = std::make_unique<OpenPlan>(std::move(arg.plan));
  JsonWriter out;
  out.startObject();
  out.key("changed");
  out.boolean(arg.changed);
  // The page already holds the plan it sent; only a migrated one is news.
  if (arg.changed) {
    out.key("plan");
    writePlan(state.open->plan, out);
  }
  out.key("facts");
  writeFacts(out, state.open->plan);
  out.endObject();
  return CommandResult::value(out.take());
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
