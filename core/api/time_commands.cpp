/*
 * Registers two commands around the day the core treats as today: setToday stores an optional date
 * into state.fixedToday, and todayKey writes the date that args.today derives from the state and
 * the clock as a JSON string.
 */
#include "api/command_groups.h"
#include "plan/json_writer.h"

namespace lumaro {
namespace {

// {today} fixes the day the core takes as today; null frees it.
CommandResult setTodayCommand(CoreState& state, Args& args, Time) {
  const std::optional<DateKey> today = args.optionalDate("today");
  // The date is read before the check, so a malformed argument returns the error and leaves
  // fixedToday untouched.
  if (!args.ok()) return CommandResult::error(args);
  state.fixedToday = today;
  return CommandResult::value("null");
}

CommandResult todayKeyCommand(CoreState& state, Args& args, Time nowMs) {
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { out.string(today); });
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
