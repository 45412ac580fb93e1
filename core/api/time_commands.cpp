#include "api/command_args.h"
#include "api/command_groups.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "scoring/calendar.h"

namespace lumaro {

CommandResult setTodayCommand(CoreState& state, const rapidjson::Value& args, Time) {
  auto found = args.FindMember("today");
  if (found == args.MemberEnd() || found->value.IsNull()) {
    state.fixedToday.reset();
  } else if (found->value.IsString() && isDateKey(found->value.GetString())) {
    state.fixedToday = found->value.GetString();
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

}  // namespace lumaro
