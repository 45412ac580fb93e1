/*
 * Builds the single registry of commands the page can send. Each domain's command table is
 * gathered into a static list of groups, and lookups by name walk that list in order.
 * runOnOpenPlan is the shared gate behind onOpenPlan: it refuses when no plan is open, reads today
 * from the arguments, and only then runs the command. The boundary group answers with every
 * registered name, domain by domain.
 */
#include "api/commands.h"

#include "api/command_groups.h"
#include "api/link_commands.h"

namespace lumaro {

CommandResult runOnOpenPlan(CoreState& state, Args& args, Time nowMs, OpenPlanFn run) {
  // This is checked before any argument is read, so with no plan open the answer is the no-plan
  // sentence even when the arguments are also wrong.
  if (!state.open) return CommandResult::error(std::string(kNoPlanOpen));
  // Today is read before the check below, so a bad today argument is reported as the argument
  // problem and never reaches the command. Now prefers the clock fixed by setClock over the
  // handle's nowMs.
  OnOpenPlan call{state, *state.open, args.today(state, nowMs), state.fixedNow.value_or(nowMs)};
  if (!args.ok()) return CommandResult::error(args);
  return run(call, args);
}

namespace {

// {} -> every command the core answers, by domain: the page's test holds its
// types to this list.
CommandResult commandsCommand(CoreState&, Args&, Time) {
  return written([](JsonWriter& out) {
    out.startArray();
    for (const CommandGroup& group : commandGroups()) {
      out.startObject();
      member(out, "domain", group.domain);
      out.key("commands");
      out.startArray();
      // Plain and text commands of a group go into one list of names, so this answer does not tell
      // them apart.
      for (const Command& command : group.commands) out.string(command.name);
      for (const TextCommand& command : group.textCommands) out.string(command.name);
      out.endArray();
      out.endObject();
    }
    out.endArray();
  });
}

std::span<const Command> boundaryCommands() {
  static constexpr Command kCommands[] = {
      {"commands", commandsCommand},
  };
  return kCommands;
}

}  // namespace

std::span<const CommandGroup> commandGroups() {
  // Built once, on the first call. The start group has no plain commands, only text ones, which is
  // why its middle entry is empty.
  static const CommandGroup kGroups[] = {
      {"plan", planCommands()},         {"time", timeCommands()},         {"scores", scoreCommands()},
      {"store", storeCommands()},       {"content", contentCommands()},   {"wording", wordingCommands()},
      {"home", homeCommands()},         {"check-in", checkInCommands()},  {"goal", goalCommands()},  {"links", linkCommands()},
      {"frame", frameCommands()},       {"displays", displayCommands()},  {"keeping", keepingCommands()},
      {"coaching", coachingCommands()}, {"drafting", draftingCommands()}, {"start", {}, startCommands()}, {"boundary", boundaryCommands()},
      {"scorecard", scorecardCommands()},
      {"reports", reportsCommands()},
      {"motivation", motivationCommands()},
      {"connections", connectionsCommands()},
      {"review", reviewCommands()},
      {"review-steps", reviewStepCommands()},
      {"notes", notesCommands()},
      {"files", fileCommands(), fileTextCommands()},
      {"lists", listCommands()},
      {"me-dos", meDoCommands()},
      {"history", historyCommands()},
      {"getting-started", gettingStartedCommands()},
      {"start-steps", startStepCommands()},
      {"borrow", borrowCommands()},
      {"settings", settingsCommands()},
      {"about-me", aboutMeCommands()},
  };
  return kGroups;
}

const Command* findCommand(std::string_view name) {
  // Returns the first match in table order, so an earlier group wins over a later one with the
  // same name. Text commands are searched only by findTextCommand.
  for (const CommandGroup& group : commandGroups())
    for (const Command& command : group.commands)
      if (command.name == name) return &command;
  return nullptr;
}

const TextCommand* findTextCommand(std::string_view name) {
  for (const CommandGroup& group : commandGroups())
    for (const TextCommand& command : group.textCommands)
      if (command.name == name) return &command;
  return nullptr;
}

}  // namespace lumaro
