/*
 * Applies a patch to a plan in two phases: first every field set, field removed and list edit is
 * read and checked, then it is applied. The set values and each list's put records are copied into
 * a JSON document built from an empty plan. checkPlan validates that document as a whole, and
 * planFromJson turns it into a scratch plan. Only after that are fields moved from the scratch
 * plan into the real one, optional and extra fields removed, and list edits applied by id, each
 * step noting itself in the PlanChange. Every error returns its sentence before the real plan is
 * touched.
 */
#include "store/patch_apply.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plan/json_object.h"
#include "plan/plan_facts.h"
#include "plan/plan_json.h"
#include "plan/record_json.h"
#include "store/list_edits.h"

namespace lumaro {
namespace {

using rapidjson::Document;
using rapidjson::Value;

// Marks a put record whose id has not been found in the list; the largest size_t can never be a
// real index.
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

bool isKnownField(std::string_view name) {
  return std::find(std::begin(kPlanFields), std::end(kPlanFields), name) != std::end(kPlanFields);
}

bool isListName(std::string_view name) {
  // The accepted list names come from listChanges of an empty PlanChange, so this check follows
  // the same table that names the lists elsewhere in the store.
  static const PlanChange none;
  for (const auto& [list, ignored] : listChanges(none))
    if (list == name) return true;
  return false;
}

// What the patch asks of one list, read and checked before anything changes.
struct ListEdit {
  std::string name;
  // Ids to remove. Every record of each of these ids goes, not only the first.
  std::vector<std::string> removed;
  // Points into the patch itself; the records that are applied are the ones read from the scratch
  // plan after the plan check.
  const Value* put = nullptr;
  // Present whenever the patch gives an order, even an empty one, and then a reorder runs.
  std::optional<std::vector<std::string>> order;
  // The index in the finished list for each new record that has one.
  std::unordered_map<std::string, std::size_t> at;
};

// Appends to texts rather than replacing them, and may leave part of a list behind on error; the
// caller then drops the whole edit.
std::optional<std::string> readTexts(const Value& value, std::vector<std::string>& texts, const std::string& what) {
  if (!value.IsArray()) return what + " must be a list of ids.";
  for (const Value& item : value.GetArray()) {
    if (!item.IsString()) return what + " must be a list of ids.";
    texts.emplace_back(textOf(item));
  }
  return std::nullopt;
}

std::optional<std::string> readListEdit(std::string_view name, const Value& value, ListEdit& edit) {
  const std::string list(name);
  if (!isListName(name)) return "The plan has no list called " + list + ".";
  if (!value.IsObject()) return "The change to " + list + " must be a record.";
  edit.name = list;
  if (const Value* removed = field(value, "removed"))
    if (auto wrong = readTexts(*removed, edit.removed, "The records removed from " + list)) return wrong;
  if (const Value* put = field(value, "put")) {
    if (!put->IsArray()) return "The records put into " + list + " must be a list.";
    // The ids are views into the patch's strings. A repeated id is refused, so each put record
    // matches exactly one entry of editList's held map.
    std::unordered_set<std::string_view> ids;
    for (const Value& record : put->GetArray()) {
      const Value* id = field(record, "id");
      if (!id || !id->IsString()) return "Each record put into " + list + " must have an id.";
      if (!ids.insert(textOf(*id)).second) return "The records put into " + list + " hold one id twice.";
    }
    edit.put = put;
  }
  if (const Value* order = field(value, "order")) {
    // Emplaced before reading, so an empty order array still counts as an order.
    edit.order.emplace();
    if (auto wrong = readTexts(*order, *edit.order, "The order of " + list)) return wrong;
  }
  if (const Value* at = field(value, "at")) {
    if (!at->IsObject()) return "The places in " + list + " must be a record of ids and indexes.";
    for (const JsonMember* member : jsMembers(*at)) {
      const Value& index = member->value;
      // Indexes must be whole numbers from 0 to 1e9, so the cast below is exact. For example, 3.0
      // passes, while 2.5 and -1 fail.
      if (!index.IsNumber() || index.GetDouble() < 0 || std::floor(index.GetDouble()) != index.GetDouble() ||
          index.GetDouble() > 1e9)
        return "The places in " + list + " must be whole numbers from 0.";
      // When an id is repeated, its first index is kept, because emplace does not overwrite.
      edit.at.emplace(std::string(textOf(member->name)), static_cast<std::size_t>(index.GetDouble()));
    }
  }
  return std::nullopt;
}

// Moves one known top-level field from `from` into `to`.
void moveField(Plan& to, Plan& from, std::string_view name) {
  // schema and isSample are copied; every other field is moved, which leaves the scratch plan's
  // member empty. A name not listed here changes nothing.
  if (name == "schema") to.schema = from.schema;
  else if (name == "profile") to.profile = std::move(from.profile);
  else if (name == "settings") to.settings = std::move(from.settings);
  else if (name == "goals") to.goals = std::move(from.goals);
  else if (name == "measures") to.measures = std::move(from.measures);
  else if (name == "checkIns") to.checkIns = std::move(from.checkIns);
  else if (name == "actions") to.actions = std::move(from.actions);
  else if (name == "meDos") to.meDos = std::move(from.meDos);
  else if (name == "journal") to.journal = std::move(from.journal);
  else if (name == "lists") to.lists = std::move(from.lists);
  else if (name == "motivation") to.motivation = std::move(from.motivation);
  else if (name == "proposals") to.proposals = std::move(from.proposals);
  else if (name == "points") to.points = std::move(from.points);
  else if (name == "reflection") to.reflection = std::move(from.reflection);
  else if (name == "goalLines") to.goalLines = std::move(from.goalLines);
  else if (name == "assessment") to.assessment = std::move(from.assessment);
  else if (name == "style") to.style = std::move(from.style);
  else if (name == "personality") to.personality = std::move(from.personality);
  else if (name == "reviewsDone") to.reviewsDone = std::move(from.reviewsDone);
  else if (name == "isSample") to.isSample = from.isSample;
  else if (name == "scorecards") to.scorecards = std::move(from.scorecards);
}

// A field outside the known ones, kept as the plan keeps it: in its place
// when the plan has it, else after the others.
void putExtraField(Plan& plan, const std::string& name, std::string json) {
  // Replacing a matching field in place keeps its position among the extras; a name not held yet
  // goes after the others.
  for (auto& [key, text] : plan.extra)
    if (key == name) {
      text = std::move(json);
      return;
    }
  plan.extra.emplace_back(name, std::move(json));
}

// Each id of the order takes the first record of it not yet placed; records
// the order leaves out keep their order after the others.
template <typename Record>
void reorder(std::vector<Record>& list, const std::vector<std::string>& order, ListChange& change) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> byId;
  // Indexes are pushed from last to first, so the back() of each vector is the earliest record of
  // that id not yet placed.
  for (std::size_t i = list.size(); i-- > 0;) byId[list[i].id].push_back(i);
  std::vector<bool> taken(list.size(), false);
  std::vector<std::size_t> placed;
  placed.reserve(list.size());
  for (const std::string& id : order) {
    auto found = byId.find(id);
    // An id the list does not hold, or one repeated more often than the list holds it, is skipped.
    if (found == byId.end() || found->second.empty()) continue;
    placed.push_back(found->second.back());
    taken[found->second.back()] = true;
    found->second.pop_back();
  }
  // Records the order left out keep their relative order. For example, list ids a,b,a,c with order
  // c,a give c, the first a, then b and the second a.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!taken[i]) placed.push_back(i);
  std::vector<Record> ordered;
  ordered.reserve(list.size());
  for (std::size_t i : placed) ordered.push_back(std::move(list[i]));
  list = std::move(ordered);
  // Marked even when the order leaves the list unchanged.
  change.reordered = true;
}

// Puts each record at its index of the finished list, in ascending order.
template <typename Record>
void placeAt(std::vector<Record>& list, std::vector<std::pair<std::size_t, Record>> placed, ListChange& change) {
  // The stable sort keeps the patch's own order among records that are given the same index.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Record> merged;
  merged.reserve(list.size() + placed.size());
  auto next = placed.begin();
  const auto takeDue = [&](bool all) {
    // A record is due once the merged list has reached its index; with all set, the rest go at the
    // end, so an index past the end appends. For example, list x,y with (0,p) and (2,q) gives
    // p,x,q,y, which puts q at index 2.
    for (; next != placed.end() && (all || next->first <= merged.size()); ++next) {
      change.markAdded(next->second.id);
      merged.push_back(std::move(next->second));
    }
  };
  for (Record& record : list) {
    takeDue(false);
    merged.push_back(std::move(record));
  }
  takeDue(true);
  list = std::move(merged);
  change.placed = true;
}

// Applies one list's edit in a fixed order: removals, then puts in place, then new records, then
// the order, and indexed places last, so that each index refers to the finished list.
template <typename Record>
void editList(std::vector<Record>& list, std::vector<Record> put, const ListEdit& edit, ListChange& change) {
  if (!edit.removed.empty()) {
    // A few ids (a check-in undone) are compared directly: cheaper than a
    // hash of every id of years of check-ins. Every record of a removed id
    // goes, as the page removes them.
    if (edit.removed.size() <= 8) {
      removeWhere(
          list,
          [&](const Record& r) {
            return std::any_of(edit.removed.begin(), edit.removed.end(), [&](const std::string& id) { return r.id == id; });
          },
          change);
    } else {
      const std::unordered_set<std::string_view> gone(edit.removed.begin(), edit.removed.end());
      removeWhere(list, [&](const Record& r) { return gone.count(r.id) > 0; }, change);
    }
  }
  // A put record replaces the first record of its id in place; a new one goes
  // to its place when the patch gives one, else where the list puts new ones.
  std::unordered_map<std::string_view, std::size_t> held;
  // Each put id starts unfound, and the scan stops as soon as every id has its first index.
  for (const Record& record : put) held.emplace(record.id, kNowhere);
  std::size_t missing = held.size();
  for (std::size_t i = 0; i < list.size() && missing > 0; ++i) {
    auto found = held.find(list[i].id);
    // Skips ids that are not put and any later record of an id already found, so only the first
    // record of an id is replaced.
    if (found == held.end() || found->second != kNowhere) continue;
    found->second = i;
    --missing;
  }
  std::vector<std::size_t> where;  // looked up before any record moves
  // The keys are views into the put records' ids, so every index is read before any record is
  // moved, while those ids still hold their text.
  for (const Record& record : put) where.push_back(held[record.id]);
  std::vector<Record> fresh;
  std::vector<std::pair<std::size_t, Record>> placed;
  for (std::size_t i = 0; i < put.size(); ++i) {
    Record& record = put[i];
    const std::size_t at = where[i];
    if (at != kNowhere) {
      change.markPut(record.id);
      list[at] = std::move(record);
    } else if (auto place = edit.at.find(record.id); place != edit.at.end()) {
      placed.emplace_back(place->second, std::move(record));
    } else {
      fresh.push_back(std::move(record));
    }
  }
  // putsNewFirst decides, by list name, whether new records go to the front in one batch or to the
  // end one at a time.
  if (putsNewFirst(edit.name)) {
    prepend(list, std::move(fresh), change);
  } else {
    for (Record& record : fresh) append(list, std::move(record), change);
  }
  // The order is applied before the indexed places, so each index is taken in the reordered list.
  if (edit.order) reorder(list, *edit.order, change);
  if (!placed.empty()) placeAt(list, std::move(placed), change);
}

// Any name not matched falls back to points; the callers pass only names that isListName accepted.
ListChange& listChangeOf(PlanChange& change, std::string_view name) {
  if (name == "goals") return change.goals;
  if (name == "measures") return change.measures;
  if (name == "checkIns") return change.checkIns;
  if (name == "actions") return change.actions;
  if (name == "meDos") return change.meDos;
  if (name == "journal") return change.journal;
  if (name == "lists") return change.lists;
  if (name == "motivation") return change.motivation;
  if (name == "proposals") return change.proposals;
  return change.points;
}

// editList receives the scratch plan's copy of the list, which holds the put records after they
// were read through the plan check.
void applyListEdit(Plan& plan, Plan& read, const ListEdit& edit, PlanChange& change) {
  ListChange& noted = listChangeOf(change, edit.name);
  const std::string_view n = edit.name;
  if (n == "goals") editList(plan.goals, std::move(read.goals), edit, noted);
  else if (n == "measures") editList(plan.measures, std::move(read.measures), edit, noted);
  else if (n == "checkIns") editList(plan.checkIns, std::move(read.checkIns), edit, noted);
  else if (n == "actions") editList(plan.actions, std::move(read.actions), edit, noted);
  else if (n == "meDos") editList(plan.meDos, std::move(read.meDos), edit, noted);
  else if (n == "journal") editList(plan.journal, std::move(read.journal), edit, noted);
  else if (n == "lists") editList(plan.lists, std::move(read.lists), edit, noted);
  else if (n == "motivation") editList(plan.motivation, std::move(read.motivation), edit, noted);
  else if (n == "proposals") editList(plan.proposals, std::move(read.proposals), edit, noted);
  else if (n == "points") editList(plan.points, std::move(read.points), edit, noted);
}

}  // namespace

std::optional<std::string> applyPatch(Plan& plan, const Value& patch, PlanChange& change) {
  if (!patch.IsObject()) return "The change must be a record.";
  const Value* set = field(patch, "set");
  const Value* unset = field(patch, "unset");
  const Value* lists = field(patch, "lists");
  if (set && !set->IsObject()) return "The fields to set must be a record.";
  if (unset && !unset->IsArray()) return "The fields to remove must be a list of names.";
  if (lists && !lists->IsObject()) return "The list changes must be a record.";

  // Every value the patch brings is read in one plan, through the plan check.
  const std::string base = planToJson(emptyPlan(0));
  Document doc;
  // Parsing the serialized empty plan gives a document that holds every field at its default, so
  // checkPlan sees a whole plan, and the fields the patch leaves alone pass as those defaults.
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(base.c_str(), base.size());
  auto& alloc = doc.GetAllocator();
  std::unordered_set<std::string> given;
  // Replaces a field of the document with a deep copy of the patch value. A second value for the
  // same name is refused, so the first one given wins.
  auto give = [&](std::string_view name, const Value& value) -> bool {
    if (!given.emplace(name).second) return false;
    Value key(name.data(), static_cast<rapidjson::SizeType>(name.size()), alloc);
    doc.RemoveMember(key);
    doc.AddMember(key, Value(value, alloc), alloc);
    return true;
  };

  std::vector<std::string> setFields;
  if (set)
    for (const JsonMember* member : jsMembers(*set)) {
      const std::string_view name = textOf(member->name);
      if (name == "updatedAt") continue;  // the stamp sets it
      give(name, member->value);
      setFields.emplace_back(name);
    }
  std::vector<std::string> unsetFields;
  if (unset)
    for (const Value& name : unset->GetArray()) {
      if (!name.IsString()) return "The fields to remove must be a list of names.";
      const std::string_view text = textOf(name);
      // Only goalLines, scorecards and fields outside the known ones may be removed; every other
      // known field must stay in a plan.
      if (isKnownField(text) && text != "goalLines" && text != "scorecards")
        return "The field " + std::string(text) + " cannot be removed from a plan.";
      // This check can only catch the clash because the set fields are read before the removed
      // ones.
      if (std::find(setFields.begin(), setFields.end(), text) != setFields.end())
        return "The field " + std::string(text) + " cannot be both set and removed.";
      unsetFields.emplace_back(text);
    }
  std::vector<ListEdit> edits;
  if (lists)
    for (const JsonMember* member : jsMembers(*lists)) {
      ListEdit edit;
      if (auto wrong = readListEdit(textOf(member->name), member->value, edit)) return wrong;
      // Refused because the list put whole through set and the records put by id would both feed
      // the same list of the scratch plan.
      if (std::find(setFields.begin(), setFields.end(), edit.name) != setFields.end())
        return "The list " + edit.name + " cannot be both set whole and changed by ids.";
      // Only put records need checking as records; removed ids and the order carry no records.
      if (edit.put) give(edit.name, *edit.put);
      edits.push_back(std::move(edit));
    }
  // This is the last place the patch can fail; every step after it changes the plan.
  if (auto problem = checkPlan(doc)) return *problem;
  Plan read = planFromJson(doc);

  for (const std::string& name : setFields) {
    if (isKnownField(name)) {
      moveField(plan, read, name);
    } else {
      // A field outside the known ones comes out of planFromJson in read.extra, and its JSON text
      // is moved into the plan's extras.
      for (auto& [key, json] : read.extra)
        if (key == name) putExtraField(plan, name, std::move(json));
    }
    change.markSet(name);
  }
  // Removals run after sets; the check above guarantees the two share no name.
  for (const std::string& name : unsetFields) {
    if (name == "goalLines") plan.goalLines.reset();
    else if (name == "scorecards") plan.scorecards.reset();
    else
      plan.extra.erase(std::remove_if(plan.extra.begin(), plan.extra.end(),
                                      [&](const auto& entry) { return entry.first == name; }),
                       plan.extra.end());
    change.markUnset(name);
  }
  // List edits run last and take their put records from the scratch plan's lists.
  for (const ListEdit& edit : edits) applyListEdit(plan, read, edit, change);
  return std::nullopt;
}

}  // namespace lumaro
