#include "api/command_args.h"
#include "plan/json_object.h"
#include "api/command_groups.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

CommandResult setTodayCommand(CoreState& state, const rapidjson::Value& args, Time) {
  const rapidjson::Value* found = field(args, "today");
  if (!found || found->IsNull()) {
    state.fixedToday.reset();
  } else if (found->IsString() && isDateKey(found->GetString())) {
    state.fixedToday = found->GetString();
  } else {
    return CommandResult::error("The day is not a date written as YYYY-MM-DD.");
  }
  return CommandResult::value("null");
}

CommandResult todayKeyCommand(CoreState& state, const rapidjson::Value&, Time nowMs) {
  JsonWriter out;
  out.string(todayKey(state.fixedToday, nowMs));
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> timeCommands() {
  static constexpr Command kCommands[] = {
      {"setToday", setTodayCommand},
      {"todayKey", todayKeyCommand},
  };
  return kCommands;
}

}  // namespace lumaro
