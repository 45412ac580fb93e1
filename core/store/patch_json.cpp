#include "store/patch_json.h"

#include <unordered_map>

#include "plan/record_json.h"

namespace lumaro {
namespace {

template <typename Record>
void writeListChange(JsonWriter& out, std::string_view name, const std::vector<Record>& list,
                     const ListChange& change) {
  if (change.empty()) return;
  out.key(name);
  out.startObject();
  if (!change.removed.empty()) {
    out.key("removed");
    out.startArray();
    for (const std::string& id : change.removed) out.string(id);
    out.endArray();
  }
  if (!change.put.empty()) {
    std::unordered_map<std::string_view, const Record*> byId;
    for (const std::string& id : change.put) byId.emplace(id, nullptr);
    // New records stand at the list's newest end: look there first and stop
    // once every record is found, so a check-in into years of them costs
    // little. (Ids are unique within a list; the store makes them so.)
    std::size_t missing = byId.size();
    const auto take = [&](const Record& record) {
      auto at = byId.find(record.id);
      if (at == byId.end() || at->second) return;
      at->second = &record;
      --missing;
    };
    if (putsNewFirst(name)) {
      for (auto it = list.begin(); it != list.end() && missing > 0; ++it) take(*it);
    } else {
      for (auto it = list.rbegin(); it != list.rend() && missing > 0; ++it) take(*it);
    }
    out.key("put");
    out.startArray();
    for (const std::string& id : change.put)
      if (const Record* record = byId[id]) writeRecord(out, *record);
    out.endArray();
  }
  if (change.reordered) {
    out.key("order");
    out.startArray();
    for (const Record& record : list) out.string(record.id);
    out.endArray();
  }
  out.endObject();
}

bool hasField(const Plan& plan, std::string_view name) {
  if (name == "goalLines") return plan.goalLines.has_value();
  if (name == "scorecards") return plan.scorecards.has_value();
  return true;
}

}  // namespace

void writePatch(JsonWriter& out, const Plan& plan, const PlanChange& change) {
  out.startObject();
  if (!change.set.empty()) {
    out.key("set");
    out.startObject();
    for (const std::string& name : change.set) writePlanField(out, plan, name);
    out.endObject();
  }
  if (!change.unset.empty()) {
    out.key("unset");
    out.startArray();
    for (const std::string& name : change.unset) out.string(name);
    out.endArray();
  }
  bool anyList = false;
  for (const auto& [name, list] : listChanges(change)) anyList = anyList || !list->empty();
  if (anyList) {
    out.key("lists");
    out.startObject();
    writeListChange(out, "goals", plan.goals, change.goals);
    writeListChange(out, "measures", plan.measures, change.measures);
    writeListChange(out, "checkIns", plan.checkIns, change.checkIns);
    writeListChange(out, "actions", plan.actions, change.actions);
    writeListChange(out, "meDos", plan.meDos, change.meDos);
    writeListChange(out, "journal", plan.journal, change.journal);
    writeListChange(out, "lists", plan.lists, change.lists);
    writeListChange(out, "motivation", plan.motivation, change.motivation);
    writeListChange(out, "proposals", plan.proposals, change.proposals);
    writeListChange(out, "points", plan.points, change.points);
    out.endObject();
  }
  out.endObject();
}

void markWholePlan(const Plan& previous, const Plan& next, PlanChange& change) {
  for (std::string_view name : kPlanFields) {
    if (hasField(next, name)) change.markSet(name);
    else if (hasField(previous, name)) change.markUnset(name);
  }
  for (const auto& [name, json] : next.extra) change.markSet(name);
  for (const auto& [name, json] : previous.extra) {
    bool kept = false;
    for (const auto& [nextName, nextJson] : next.extra) kept = kept || nextName == name;
    if (!kept) change.markUnset(name);
  }
}

}  // namespace lumaro
