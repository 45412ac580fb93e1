// The check-in dialog's two questions, built by its views (core/views/check_in.h).
#include "api/command_args.h"
#include "api/command_groups.h"
#include "plan/json_object.h"
#include "plan/names.h"
#include "views/check_in_json.h"

namespace lumaro {
namespace {

CommandResult checkInListCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  const rapidjson::Value* measureId = field(args, "measureId");
  if (measureId && !measureId->IsString() && !measureId->IsNull())
    return CommandResult::error("The argument measureId must be text.");
  const rapidjson::Value* anyway = field(args, "anyway");
  if (anyway && !anyway->IsBool()) return CommandResult::error("The argument anyway must be true or false.");
  CheckInListArgs list;
  if (measureId && measureId->IsString()) list.measureId = std::string(textOf(*measureId));
  list.anyway = anyway && anyway->GetBool();
  JsonWriter out;
  writeCheckInList(out, buildCheckInList(state.open->plan, state.open->index, *today.value, list));
  return CommandResult::value(out.take());
}

CommandResult checkInRowsCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  const rapidjson::Value* ids = field(args, "measureIds");
  if (!ids || !ids->IsArray()) return CommandResult::error("The argument measureIds must be a list of ids.");
  CheckInRowsArgs rows;
  for (const rapidjson::Value& id : ids->GetArray()) {
    if (!id.IsString()) return CommandResult::error("The argument measureIds must be a list of ids.");
    rows.measureIds.emplace_back(textOf(id));
  }
  const rapidjson::Value* dayArg = field(args, "day");
  if (dayArg && (!dayArg->IsString() || !isDateKey(textOf(*dayArg))))
    return CommandResult::error("The day must be a date written as YYYY-MM-DD.");
  if (dayArg) rows.day = DateKey(textOf(*dayArg));
  JsonWriter out;
  writeCheckInRows(out, buildCheckInRows(state.open->plan, state.open->index, *today.value, rows));
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> checkInCommands() {
  static constexpr Command kCommands[] = {
      {"checkInList", checkInListCommand},
      {"checkInRows", checkInRowsCommand},
  };
  return kCommands;
}

}  // namespace lumaro
