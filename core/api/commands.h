// The table of commands the page may send to the core, grouped by domain.
// Every command reads its arguments through `Args`; a command on the open
// plan is registered through `onOpenPlan`, which checks that a plan is open
// and fixes today once.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "api/args.h"
#include "api/core_state.h"
#include "plan/json_writer.h"

namespace lumaro {

// A command's outcome: the value as JSON text, or an error sentence.
struct CommandResult {
  bool ok = false;
  std::string text;

  static CommandResult value(std::string json) { return {true, std::move(json)}; }
  static CommandResult error(std::string sentence) { return {false, std::move(sentence)}; }
  // The arguments' first problem.
  static CommandResult error(const Args& args) { return {false, args.problem()}; }
};

// The value written by `write(out)`.
template <typename Write>
CommandResult written(Write write) {
  JsonWriter out;
  write(out);
  return CommandResult::value(out.take());
}

using CommandFn = CommandResult (*)(CoreState&, Args&, Time nowMs);

struct Command {
  std::string_view name;
  CommandFn run;
};

// The one sentence for a command on the open plan sent while none is open.
inline constexpr std::string_view kNoPlanOpen = "No plan is open.";

// What a command on the open plan runs with.
struct OnOpenPlan {
  CoreState& state;
  OpenPlan& open;
  DateKey today;  // the argument `today`, else the core's today
  Time now;       // the core's clock: the one set by setClock, else the handle's
};

using OpenPlanFn = CommandResult (*)(OnOpenPlan&, Args&);

CommandResult runOnOpenPlan(CoreState& state, Args& args, Time nowMs, OpenPlanFn run);

// Registers a command on the open plan: {"home", onOpenPlan<homeCommand>}.
template <OpenPlanFn run>
CommandResult onOpenPlan(CoreState& state, Args& args, Time nowMs) {
  return runOnOpenPlan(state, args, nowMs, run);
}

const Command* findCommand(std::string_view name);

// A command that also takes one large text as it stands (the stored plan),
// attached beside the request rather than escaped inside it, so that it is
// neither copied into JSON by the page nor read twice here. Absent when the
// page attaches none.
using TextCommandFn = CommandResult (*)(CoreState&, Args&, std::optional<std::string_view> text, Time nowMs);

struct TextCommand {
  std::string_view name;
  TextCommandFn run;
};

const TextCommand* findTextCommand(std::string_view name);

// The commands of one domain. The domain is named as the page's file of
// its types (web/src/core/protocol/{domain}.ts).
struct CommandGroup {
  std::string_view domain;
  std::span<const Command> commands;
  std::span<const TextCommand> textCommands = {};
};

// Every command the core answers, domain by domain.
std::span<const CommandGroup> commandGroups();

}  // namespace lumaro
