/*
 * Builds the one-line message for an undone or redone history step, such as "Undone: removed the
 * goal Run." The operation is looked up in kWordings. For operations tied to a list, the changed
 * record is found from the patch and the plan, its name is filled into the named wording, and a
 * toggle that leaves the record not done gets "un" in front. An unknown operation gives a general
 * message, and a record that cannot be found or named falls back to the unnamed wording.
 */
#include "wording/change_words.h"

#include <optional>

#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "plan/record_json.h"
#include "store/list_edits.h"

namespace lumaro {
namespace {

using rapidjson::Document;
using rapidjson::Value;

// One row per operation: the list its record is in, and the words with the
// record's name ({} stands for it) and without.
struct Wording {
  // Operation name to match, as passed to changeWords.
  std::string_view operation;
  // Empty when no record is looked up, and then only the unnamed words are used.
  std::string_view list;
  // Empty for operations that never name their record, such as journal and motivation changes.
  std::string_view named;
  std::string_view unnamed;
};

// Searched one row at a time; if an operation were listed twice, the last row would win.
constexpr Wording kWordings[] = {
    {"setProfile", "", "", "changed your profile"},
    {"setSettings", "", "", "changed your settings"},
    {"setReflection", "", "", "changed an answer"},
    {"setGoalLine", "", "", "changed an answer"},
    {"setAssessment", "", "", "changed an answer"},
    {"setStyle", "", "", "changed an answer"},
    {"setPersonality", "", "", "changed an answer"},
    {"markScorecardSetUp", "", "", "set up a scorecard"},
    {"completeOnboarding", "", "", "finished getting started"},
    {"finishGettingStarted", "", "", "set up a scorecard with its goals"},
    {"setScorecard", "", "", "changed a scorecard"},
    {"addGoalFromDraft", "goals", "added the goal {}", "added a goal"},
    {"updateGoal", "goals", "changed the goal {}", "changed a goal"},
    {"setGoalState", "goals", "moved the goal {}", "moved a goal"},
    {"reorderGoals", "", "", "reordered your goals"},
    {"setGoalHelps", "goals", "changed what the goal {} helps", "changed what a goal helps"},
    {"setGoalSupports", "goals", "changed what the goal {} supports", "changed what a goal supports"},
    {"removeGoal", "goals", "removed the goal {}", "removed a goal"},
    {"addMeasure", "measures", "added the way to know {}", "added a way to know"},
    {"updateMeasure", "measures", "changed the way to know {}", "changed a way to know"},
    {"removeMeasure", "measures", "removed the way to know {}", "removed a way to know"},
    {"checkIn", "checkIns", "checked in {}", "checked in"},
    {"removeCheckIn", "checkIns", "removed a check-in of {}", "removed a check-in"},
    {"addAction", "actions", "added the Me Action {}", "added a Me Action"},
    {"updateAction", "actions", "changed the Me Action {}", "changed a Me Action"},
    {"removeAction", "actions", "removed the Me Action {}", "removed a Me Action"},
    {"toggleActionDone", "actions", "ticked the Me Action {}", "ticked a Me Action"},
    {"addMeDo", "meDos", "added the Me Do {}", "added a Me Do"},
    {"updateMeDo", "meDos", "changed the Me Do {}", "changed a Me Do"},
    {"removeMeDo", "meDos", "removed the Me Do {}", "removed a Me Do"},
    {"toggleMeDo", "meDos", "ticked the Me Do {}", "ticked a Me Do"},
    {"addJournal", "journal", "", "added a note"},
    {"updateJournal", "journal", "", "changed a note"},
    {"removeJournal", "journal", "", "removed a note"},
    {"addList", "lists", "added the list {}", "added a list"},
    {"updateList", "lists", "changed the list {}", "changed a list"},
    {"removeList", "lists", "removed the list {}", "removed a list"},
    {"addMotivation", "motivation", "", "added a keepsake"},
    {"removeMotivation", "motivation", "", "removed a keepsake"},
    {"applyChange", "", "", "made a change"},
    {"decideProposal", "proposals", "decided on {}", "decided on a proposal"},
    {"settleProposal", "proposals", "settled {}", "settled a proposal"},
    {"approveAllProposals", "", "", "approved every proposal"},
    {"completeReview", "", "", "finished a weekly review"},
    {"addPoints", "", "", "added points"},
};

// The field that names a record of each list.
std::string_view nameField(std::string_view list) {
  // Lists not named here, such as checkIns and journal, return "", which means they have no name
  // field of their own.
  if (list == "goals" || list == "lists") return "name";
  if (list == "measures") return "label";
  if (list == "actions") return "text";
  if (list == "meDos") return "item";
  if (list == "proposals") return "title";
  return "";
}

// From the end: the records a step is about are most often the newest.
template <typename Record>
std::optional<std::string> recordJson(const std::vector<Record>& list, std::string_view id) {
  // The record is serialized with writeRecord so that plan records and patch records can be read
  // the same way, as JSON values.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->id == id) {
      JsonWriter out;
      writeRecord(out, *it);
      return out.take();
    }
  return std::nullopt;
}

// The record of that id in one of the plan's lists, as JSON text.
std::optional<std::string> planRecord(const Plan& plan, std::string_view list, std::string_view id) {
  // An unknown list gives nullopt, so such a record is treated as not in the plan.
  if (list == "goals") return recordJson(plan.goals, id);
  if (list == "measures") return recordJson(plan.measures, id);
  if (list == "checkIns") return recordJson(plan.checkIns, id);
  if (list == "actions") return recordJson(plan.actions, id);
  if (list == "meDos") return recordJson(plan.meDos, id);
  if (list == "lists") return recordJson(plan.lists, id);
  if (list == "proposals") return recordJson(plan.proposals, id);
  return std::nullopt;
}

// A missing field or a non-string field gives "".
std::string textField(const Value& record, std::string_view name) {
  const Value* found = field(record, name);
  return found && found->IsString() ? std::string(textOf(*found)) : std::string();
}

// The record the change is about, as it stands after the change: the first
// record the patch puts into (or, failing that, removes from) the list.
struct Subject {
  // Holds the record after the change.
  Document after;  // null when the change removed it
  // Holds the record before the change; null when the change added it.
  Document before;
};

// Returns the first record whose "id" matches, or nullptr when records is missing, is not an
// array, or has no match.
const Value* recordIn(const Value* records, std::string_view id) {
  if (!records || !records->IsArray()) return nullptr;
  for (const Value& record : records->GetArray())
    if (textField(record, "id") == id) return &record;
  return nullptr;
}

// The id the change is about: the one the operation named when the page
// gives it, else a record whose being there the change altered (removed, or
// put where the plan has none), else the first one it put.
std::string subjectId(const Plan& plan, const Value& change, std::string_view list, std::string_view given) {
  if (!given.empty()) return std::string(given);
  const Value* removed = field(change, "removed");
  // Only a string first entry is used; any other first entry falls through to the "put" records.
  if (removed && removed->IsArray() && !removed->Empty() && (*removed)[0].IsString())
    return std::string(textOf((*removed)[0]));
  const Value* put = field(change, "put");
  if (!put || !put->IsArray() || put->Empty()) return {};
  for (const Value& record : put->GetArray()) {
    const std::string id = textField(record, "id");
    // A put record whose id the plan lacks is the one whose presence this step changed, so it is
    // chosen over records the plan still holds.
    if (!planRecord(plan, list, id)) return id;
  }
  // Every put id is in the plan, so the first put is used.
  return textField((*put)[0], "id");
}

std::optional<Subject> subjectOf(const Plan& plan, const Value& patch, std::string_view list, HistoryWay way,
                                 std::string_view given) {
  // The patch is expected to look like {"lists": {list: {"put": [...], "removed": [...]}}}; if it
  // has no change for this list, there is no subject.
  const Value* change = field(patch, "lists") ? field(*field(patch, "lists"), list) : nullptr;
  if (!change || !change->IsObject()) return std::nullopt;
  const std::string id = subjectId(plan, *change, list, given);
  if (id.empty()) return std::nullopt;
  Subject subject;
  // Both sides start as null, so a side that neither the plan nor the patch fills stays null and
  // fails the IsObject checks later.
  subject.after.SetNull();
  subject.before.SetNull();
  // The plan holds the record as it stands now: after the change when
  // undoing, before it when redoing; the patch holds the other side.
  Document& now = way == HistoryWay::undo ? subject.after : subject.before;
  Document& other = way == HistoryWay::undo ? subject.before : subject.after;
  // The record is parsed back from its JSON text, so both sides have the same JSON shape.
  if (auto text = planRecord(plan, list, id)) now.Parse(text->c_str(), text->size());
  if (const Value* record = recordIn(field(*change, "put"), id)) other.CopyFrom(*record, other.GetAllocator());
  // A subject is returned only if at least one side is an object.
  if (!now.IsObject() && !other.IsObject()) return std::nullopt;
  return subject;
}

// The name comes from the record after the change, or from the record before it when the change
// removed it.
std::string nameOf(const Plan& plan, std::string_view list, const Subject& subject) {
  const Value& record = subject.after.IsObject() ? subject.after : subject.before;
  if (!record.IsObject()) return {};
  if (list == "checkIns") {
    // A check-in has no name of its own, so it is named by its measure's label in the current
    // plan; a missing measure gives "".
    const Measure* measure = findById(plan.measures, textField(record, "measureId"));
    return measure ? measure->label : std::string();
  }
  const std::string_view name = nameField(list);
  return name.empty() ? std::string() : textField(record, name);
}

// Only the first "{}" is replaced: "added the goal {}" with "Run" gives "added the goal Run";
// words without "{}" come back unchanged.
std::string filled(std::string_view words, const std::string& name) {
  const std::size_t at = words.find("{}");
  if (at == std::string_view::npos) return std::string(words);
  return std::string(words.substr(0, at)) + name + std::string(words.substr(at + 2));
}

// A tick undone or redone says which way it went: "unticked" when the record
// is not done after the change.
std::string_view tickWords(std::string_view operation, const Subject& subject, std::string_view words) {
  // Returns the words unchanged for anything other than the two toggles; an empty result means the
  // toggle left the record unticked.
  if (operation != "toggleMeDo" && operation != "toggleActionDone") return words;
  const Value& after = subject.after;
  const Value& before = subject.before;
  bool ticked = true;
  // For a Me Do, the only test is the "done" flag after the change; a missing or non-boolean flag
  // counts as not done.
  if (operation == "toggleMeDo") {
    const Value* done = field(after, "done");
    ticked = done && done->IsBool() && done->GetBool();
  } else {
    const Value* was = field(before, "doneDates");
    const Value* is = field(after, "doneDates");
    const Value* done = field(after, "done");
    const Value* wasDone = field(before, "done");
    // A missing side or a non-array value counts as size 0.
    const auto size = [](const Value* v) { return v && v->IsArray() ? v->Size() : 0u; };
    // An action counts as ticked if it gained a done date (for example 1 → 2 entries) or its done
    // flag went from not true to true.
    ticked = size(is) > size(was) || (done && done->IsBool() && done->GetBool() &&
                                      !(wasDone && wasDone->IsBool() && wasDone->GetBool()));
  }
  return ticked ? words : std::string_view();
}

}  // namespace

std::string changeWords(const Plan& plan, const Value& patch, std::string_view operation, HistoryWay way,
                        std::string_view subjectIdGiven) {
  // The lead depends only on the way: undo gives "Undone: ", redo gives "Redone: ".
  const std::string lead = way == HistoryWay::undo ? "Undone: " : "Redone: ";
  const Wording* wording = nullptr;
  for (const Wording& row : kWordings)
    if (row.operation == operation) wording = &row;
  // An operation missing from the table gives "Undone: the last change." or "Redone: the last
  // change.".
  if (!wording) return lead + "the last change.";
  std::string words(wording->unnamed);
  if (!wording->list.empty())
    if (std::optional<Subject> subject = subjectOf(plan, patch, wording->list, way, subjectIdGiven)) {
      const std::string name = nameOf(plan, wording->list, *subject);
      // The named wording is used only if both a name and a named wording exist; otherwise the
      // unnamed words stay, so "updateJournal" always reads "changed a note".
      if (!name.empty() && !wording->named.empty()) words = filled(wording->named, name);
      // An unticked toggle turns "ticked the Me Do X" into "unticked the Me Do X".
      if (tickWords(operation, *subject, words).empty()) words = "un" + words;
    }
  // The final text is the lead, the words and a full stop, as in "Redone: checked in Measure
  // a-m.".
  return lead + words + ".";
}

}  // namespace lumaro
