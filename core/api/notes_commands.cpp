// Me Notes: the journal's view on the open plan, and the check of an entry
// as typed.
#include "api/command_groups.h"
#include "views/notes.h"
#include "views/notes_json.h"

namespace lumaro {
namespace {

// {} -> the journal, grouped by day, with the goals an entry may be about.
CommandResult notesCommand(OnOpenPlan& call, Args&) {
  return written([&](JsonWriter& out) { writeNotes(out, buildNotes(call.open.plan, call.open.index, call.today, {})); });
}

// {text, link} -> {text, link, worrying}: each field's problem (null when
// none), and whether the text brings up the support card.
CommandResult journalEntryCheckCommand(CoreState&, Args& args, Time) {
  const std::string text = args.text("text");
  const std::string link = args.optionalText("link").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { writeJournalEntryCheck(out, checkJournalEntry(text, link)); });
}

}  // namespace

std::span<const Command> notesCommands() {
  static constexpr Command kCommands[] = {
      {"notes", onOpenPlan<notesCommand>},
      {"journalEntryCheck", journalEntryCheckCommand},
  };
  return kCommands;
}

}  // namespace lumaro
