// Undo and redo on the open plan. The page keeps the history (each change's
// patch and its inverse, made from its own copy of the plan); the core applies
// the patch it is handed as a change like any other: checked, stamped, the
// score index brought up to date, and answered with a patch.
#include <string>

#include "api/command_groups.h"
#include "api/store_answer.h"
#include "plan/json_writer.h"
#include "store/patch_apply.h"
#include "store/stamp.h"
#include "wording/change_words.h"

namespace lumaro {
namespace {

bool setsScoredList(const PlanChange& change) {
  for (const std::string& field : change.set)
    if (field == "goals" || field == "measures" || field == "checkIns") return true;
  return false;
}

// {patch, operation, subject?} -> a store answer whose result is what was undone or
// redone, in words ("Undone: removed the goal Walk more.").
CommandResult applyHistoryStep(OnOpenPlan& call, Args& args, HistoryWay way) {
  const rapidjson::Value* patch = args.record("patch");
  const std::string operation = args.text("operation");
  const std::string subject = args.optionalText("subject").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  Plan& plan = call.open.plan;
  // Worded before the patch changes the plan: a removed record is named
  // from the plan while it still holds it.
  const std::string words = changeWords(plan, *patch, operation, way, subject);
  PlanChange change;
  if (auto wrong = applyPatch(plan, *patch, change)) return CommandResult::error(*wrong);
  stamp(plan, call.now, change);
  if (setsScoredList(change)) call.open.reindex();
  else if (change.touchesScores()) call.open.reindex(change);
  JsonWriter result;
  result.string(words);
  return storeAnswer(plan, change, result.text());
}

CommandResult undoChangeCommand(OnOpenPlan& call, Args& args) {
  return applyHistoryStep(call, args, HistoryWay::undo);
}

CommandResult redoChangeCommand(OnOpenPlan& call, Args& args) {
  return applyHistoryStep(call, args, HistoryWay::redo);
}

}  // namespace

std::span<const Command> historyCommands() {
  static constexpr Command kCommands[] = {
      {"undoChange", onOpenPlan<undoChangeCommand>},
      {"redoChange", onOpenPlan<redoChangeCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
