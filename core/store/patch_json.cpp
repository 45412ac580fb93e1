#include "store/patch_json.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "plan/record_json.h"

namespace lumaro {
namespace {

// True when the page could not follow the change by ids: a plan written
// before the store kept ids unique may hold two records with one id, and the
// page removes every record of a removed id and puts a changed record in
// place of the first of its id. The list is then sent whole. New records'
// ids are unique, so a check-in added to years of them costs no search.
template <typename Record>
bool sentWhole(const std::vector<Record>& list, const ListChange& change) {
  std::vector<std::pair<std::string_view, int>> held;  // each id looked at, with the times the list holds it
  for (const std::string& id : change.removed) held.emplace_back(id, 0);
  for (const std::string& id : change.put)
    if (std::find(change.added.begin(), change.added.end(), id) == change.added.end()) held.emplace_back(id, 0);
  if (held.empty()) return false;
  std::sort(held.begin(), held.end());
  for (const Record& record : list) {
    auto at = std::lower_bound(held.begin(), held.end(), std::pair<std::string_view, int>(record.id, 0));
    if (at != held.end() && at->first == record.id) ++at->second;
  }
  const auto count = [&](std::string_view id) {
    return std::lower_bound(held.begin(), held.end(), std::pair<std::string_view, int>(id, 0))->second;
  };
  for (const std::string& id : change.removed)
    if (count(id) > 0) return true;  // another record of that id stayed
  for (const auto& [id, times] : held)
    if (times > 1) return true;
  return false;
}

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
  if (change.placed && !change.reordered) {
    // Each added record's index, so the page puts it where it stands here.
    std::unordered_map<std::string_view, bool> added;
    for (const std::string& id : change.added) added.emplace(id, false);
    out.key("at");
    out.startObject();
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto found = added.find(list[i].id);
      if (found == added.end() || found->second) continue;
      found->second = true;
      out.key(list[i].id);
      out.number(static_cast<double>(i));
    }
    out.endObject();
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
  const std::array<bool, 10> whole = {
      sentWhole(plan.goals, change.goals),         sentWhole(plan.measures, change.measures),
      sentWhole(plan.checkIns, change.checkIns),   sentWhole(plan.actions, change.actions),
      sentWhole(plan.meDos, change.meDos),         sentWhole(plan.journal, change.journal),
      sentWhole(plan.lists, change.lists),         sentWhole(plan.motivation, change.motivation),
      sentWhole(plan.proposals, change.proposals), sentWhole(plan.points, change.points)};
  const auto lists = listChanges(change);
  std::vector<std::string> set = change.set;
  for (std::size_t i = 0; i < lists.size(); ++i)
    if (whole[i] && std::find(set.begin(), set.end(), lists[i].first) == set.end())
      set.emplace_back(lists[i].first);

  out.startObject();
  if (!set.empty()) {
    out.key("set");
    out.startObject();
    for (const std::string& name : set) writePlanField(out, plan, name);
    out.endObject();
  }
  if (!change.unset.empty()) {
    out.key("unset");
    out.startArray();
    for (const std::string& name : change.unset) out.string(name);
    out.endArray();
  }
  bool anyList = false;
  for (std::size_t i = 0; i < lists.size(); ++i) anyList = anyList || (!whole[i] && !lists[i].second->empty());
  if (anyList) {
    // A list written whole in `set` needs no change by ids.
    const ListChange none;
    auto byIds = [&](std::size_t i, const ListChange& c) -> const ListChange& { return whole[i] ? none : c; };
    out.key("lists");
    out.startObject();
    writeListChange(out, "goals", plan.goals, byIds(0, change.goals));
    writeListChange(out, "measures", plan.measures, byIds(1, change.measures));
    writeListChange(out, "checkIns", plan.checkIns, byIds(2, change.checkIns));
    writeListChange(out, "actions", plan.actions, byIds(3, change.actions));
    writeListChange(out, "meDos", plan.meDos, byIds(4, change.meDos));
    writeListChange(out, "journal", plan.journal, byIds(5, change.journal));
    writeListChange(out, "lists", plan.lists, byIds(6, change.lists));
    writeListChange(out, "motivation", plan.motivation, byIds(7, change.motivation));
    writeListChange(out, "proposals", plan.proposals, byIds(8, change.proposals));
    writeListChange(out, "points", plan.points, byIds(9, change.points));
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
