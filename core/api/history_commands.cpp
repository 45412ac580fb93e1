// Undo and redo on the open plan. The page keeps the history (each change's
// patch and its inverse, made from its own copy of the plan); the core applies
// the patch it is handed as a change like any other: checked, stamped, the
// score index brought up to date, and answered with a patch.
#include <string>
#include <unordered_set>
#include <vector>

#include "api/command_groups.h"
#include "api/store_answer.h"
#include "plan/json_object.h"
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

// The measures whose check-ins the patch takes away or puts: looked up before
// it is applied, while the plan still holds the check-ins it removes. Empty
// when it touches none.
std::vector<std::string> checkInMeasures(const Plan& plan, const rapidjson::Value& patch) {
  const rapidjson::Value* lists = field(patch, "lists");
  const rapidjson::Value* change = lists ? field(*lists, "checkIns") : nullptr;
  if (!change) return {};
  std::unordered_set<std::string_view> ids;       // check-ins the plan holds now, whose measures they leave
  std::unordered_set<std::string> measures;       // measures a put check-in names
  for (const char* part : {"removed", "put"})
    if (const rapidjson::Value* records = field(*change, part); records && records->IsArray())
      for (const rapidjson::Value& item : records->GetArray()) {
        const rapidjson::Value* id = item.IsString() ? &item : field(item, "id");
        if (id && id->IsString()) ids.insert(textOf(*id));
        if (const rapidjson::Value* measure = item.IsObject() ? field(item, "measureId") : nullptr;
            measure && measure->IsString())
          measures.emplace(textOf(*measure));
      }
  // Check-ins undone are most often the newest: looked for from the end, and
  // no further once each is found (a put one may be new to the plan).
  std::size_t left = ids.size();
  for (auto it = plan.checkIns.rbegin(); it != plan.checkIns.rend() && left > 0; ++it)
    if (ids.count(it->id)) {
      measures.insert(it->measureId);
      --left;
    }
  return {measures.begin(), measures.end()};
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
  std::vector<std::string> measures = checkInMeasures(plan, *patch);
  PlanChange change;
  if (auto wrong = applyPatch(plan, *patch, change)) return CommandResult::error(*wrong);
  stamp(plan, call.now, change);
  // Only check-ins came or went (a check-in undone, or one put back): their
  // measures' days are redone, not the whole index of years of them.
  if (setsScoredList(change) || !change.goals.empty() || !change.measures.empty()) call.open.reindex();
  else if (!change.checkIns.empty()) updateCheckInDays(call.open.index, plan.checkIns, measures);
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
