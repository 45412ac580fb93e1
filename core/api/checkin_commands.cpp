// The check-in dialog's two questions, built by its views (core/views/check_in.h).
#include "api/command_groups.h"
#include "views/check_in_json.h"

namespace lumaro {
namespace {

// {measureId?, anyway?} -> which measures the dialog shows.
CommandResult checkInListCommand(OnOpenPlan& call, Args& args) {
  const CheckInListArgs list{args.optionalText("measureId"), args.optionalFlag("anyway").value_or(false)};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    writeCheckInList(out, buildCheckInList(call.open.plan, call.open.index, call.today, list));
  });
}

// {measureIds, day?} -> how each reads for the chosen day.
CommandResult checkInRowsCommand(OnOpenPlan& call, Args& args) {
  const CheckInRowsArgs rows{args.texts("measureIds"), args.optionalDate("day")};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    writeCheckInRows(out, buildCheckInRows(call.open.plan, call.open.index, call.today, rows));
  });
}

}  // namespace

std::span<const Command> checkInCommands() {
  static constexpr Command kCommands[] = {
      {"checkInList", onOpenPlan<checkInListCommand>},
      {"checkInRows", onOpenPlan<checkInRowsCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
