// The Motivation page in one answer (core/views/motivation.h), and the
// check of a keepsake as typed.
#include "api/command_groups.h"
#include "plan/names.h"
#include "views/motivation_json.h"

namespace lumaro {
namespace {

// {} -> mission, vision, whys by scorecard, the hard stretch and the keepsakes.
CommandResult motivationCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) {
    writeMotivation(out, buildMotivation(call.open.plan, call.open.index, call.today, MotivationArgs{}));
  });
}

// {kind, text, link?} -> {problem, field, input}: what "Save keepsake" may save.
CommandResult keepsakeCheckCommand(CoreState&, Args& args, Time) {
  const KeepsakeKind kind = args.word("kind", keepsakeKindFrom, "quote, link or note");
  const std::string text = args.text("text");
  const std::string link = args.optionalText("link").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeKeepsakeCheck(out, checkKeepsake(kind, text, link)); });
}

}  // namespace

std::span<const Command> motivationCommands() {
  static constexpr Command kCommands[] = {
      {"motivation", onOpenPlan<motivationCommand>},
      {"keepsakeCheck", keepsakeCheckCommand},
  };
  return kCommands;
}

}  // namespace lumaro
