// Home and the plans page, each in one answer built by its view (core/views).
#include "api/command_groups.h"
#include "views/home_json.h"
#include "views/plans_json.h"

namespace lumaro {
namespace {

// {ticked?} -> Home; Me Dos ticked on this visit rank as if still open.
CommandResult homeCommand(OnOpenPlan& call, Args& args) {
  HomeArgs home{args.optionalTexts("ticked").value_or(std::vector<std::string>{})};
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeHome(out, buildHome(call.open.plan, call.open.index, call.today, home)); });
}

CommandResult plansCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writePlans(out, buildPlans(call.open.plan, call.open.index, call.today, {})); });
}

}  // namespace

std::span<const Command> homeCommands() {
  static constexpr Command kCommands[] = {
      {"home", onOpenPlan<homeCommand>},
      {"plans", onOpenPlan<plansCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
