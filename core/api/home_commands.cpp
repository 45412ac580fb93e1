// Home and the plans page, each in one answer built by its view (core/views).
#include "api/command_args.h"
#include "api/command_groups.h"
#include "plan/json_object.h"
#include "views/home_json.h"
#include "views/plans_json.h"

namespace lumaro {
namespace {

Read<std::vector<std::string>> idListArg(const rapidjson::Value& args, const char* name) {
  std::vector<std::string> ids;
  const rapidjson::Value* found = field(args, name);
  if (!found) return Read<std::vector<std::string>>(std::move(ids));
  const auto problem = std::string("The argument ") + name + " must be a list of ids.";
  if (!found->IsArray()) return Read<std::vector<std::string>>::fail(problem);
  for (const rapidjson::Value& id : found->GetArray()) {
    if (!id.IsString()) return Read<std::vector<std::string>>::fail(problem);
    ids.emplace_back(textOf(id));
  }
  return Read<std::vector<std::string>>(std::move(ids));
}

CommandResult homeCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  Read<std::vector<std::string>> ticked = idListArg(args, "ticked");
  if (!ticked.value) return CommandResult::error(ticked.problem);
  JsonWriter out;
  writeHome(out, buildHome(state.open->plan, state.open->index, *today.value, HomeArgs{*ticked.value}));
  return CommandResult::value(out.take());
}

CommandResult plansCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  JsonWriter out;
  writePlans(out, buildPlans(state.open->plan, state.open->index, *today.value, PlansArgs{}));
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> homeCommands() {
  static constexpr Command kCommands[] = {
      {"home", homeCommand},
      {"plans", plansCommand},
  };
  return kCommands;
}

}  // namespace lumaro
