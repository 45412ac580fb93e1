/*
 * Serializes the Me Dos page model, the Me Do form and the form's check into JSON through
 * JsonWriter, one object per struct, with keys named after its fields. writeMeDos walks the view
 * from the top: the flags and counts, then the To Do and Done panels through writePanel and
 * writeRow, then This week through writeWeek, writeLines and writeActions. Scorecard ids are
 * written as their names from nameOf. Each helper closes every object or array it opens, so
 * helpers nest without leaving the writer mid-value.
 */
#include "views/me_dos_json.h"

#include "plan/names.h"

namespace lumaro {
namespace {

// Writes the key, then the scorecard's name or an explicit null, so the key is always present.
void optionalScorecardMember(JsonWriter& out, std::string_view name, const std::optional<ScorecardId>& id) {
  out.key(name);
  if (id) out.string(nameOf(*id));
  else out.null();
}

void writeRow(JsonWriter& out, const MeDoRow& row) {
  out.startObject();
  member(out, "meDoId", row.meDoId);
  member(out, "item", row.item);
  flagMember(out, "done", row.done);
  optionalMember(out, "dueHidden", row.dueHidden);
  member(out, "when", row.when);
  member(out, "priority", row.priority);
  // An absent reason is written as null rather than left out, so every row has the key.
  out.key("reason");
  if (row.reason) {
    out.startObject();
    member(out, "key", row.reason->key);
    member(out, "label", row.reason->label);
    out.endObject();
  } else {
    out.null();
  }
  // Chips keep the order of the Me Do's own scorecards.
  out.key("scorecards");
  out.startArray();
  for (const MeDoChip& chip : row.scorecards) {
    out.startObject();
    member(out, "id", nameOf(chip.id));
    member(out, "name", chip.name);
    member(out, "hue", chip.hue);
    out.endObject();
  }
  out.endArray();
  optionalMember(out, "goalId", row.goalId);
  optionalMember(out, "goalName", row.goalName);
  optionalMember(out, "motivation", row.motivation);
  out.endObject();
}

// Writes its own key, so it must be called where a member is expected, inside the open page
// object.
void writePanel(JsonWriter& out, std::string_view name, const MeDoPanel& panel) {
  out.key(name);
  out.startObject();
  out.key("rows");
  out.startArray();
  for (const MeDoRow& row : panel.rows) writeRow(out, row);
  out.endArray();
  member(out, "empty", panel.empty);
  flagMember(out, "showAll", panel.showAll);
  out.key("chips");
  out.startArray();
  for (const FilterChip& chip : panel.chips) {
    out.startObject();
    // The All chip has no id and gets null here.
    optionalScorecardMember(out, "id", chip.id);
    member(out, "name", chip.name);
    member(out, "hue", chip.hue);
    // A missing count, meaning no Me Do in the pool holds that scorecard, is written as null,
    // never 0.
    out.key("count");
    if (chip.count) out.number(*chip.count);
    else out.null();
    flagMember(out, "pressed", chip.pressed);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// Shared by carried, each day's Me Dos and anyTime; each call writes its own key and array.
void writeLines(JsonWriter& out, std::string_view name, const std::vector<MeDoLine>& lines) {
  out.key(name);
  out.startArray();
  for (const MeDoLine& line : lines) {
    out.startObject();
    member(out, "meDoId", line.meDoId);
    member(out, "item", line.item);
    flagMember(out, "done", line.done);
    member(out, "detail", line.detail);
    out.endObject();
  }
  out.endArray();
}

// Shared by each day's actions and the weekly list.
void writeActions(JsonWriter& out, std::string_view name, const std::vector<ActionLine>& lines) {
  out.key(name);
  out.startArray();
  for (const ActionLine& line : lines) {
    out.startObject();
    member(out, "actionId", line.actionId);
    member(out, "text", line.text);
    member(out, "goalId", line.goalId);
    member(out, "goalName", line.goalName);
    flagMember(out, "habit", line.habit);
    flagMember(out, "done", line.done);
    flagMember(out, "locked", line.locked);
    optionalMember(out, "tickDay", line.tickDay);
    out.endObject();
  }
  out.endArray();
}

// Keys follow the week model: empty, carried, the days in order, then anyTime and weekly.
void writeWeek(JsonWriter& out, const MeDoWeek& week) {
  out.key("week");
  out.startObject();
  flagMember(out, "empty", week.empty);
  writeLines(out, "carried", week.carried);
  out.key("days");
  out.startArray();
  for (const WeekDay& day : week.days) {
    out.startObject();
    member(out, "day", day.day);
    member(out, "label", day.label);
    member(out, "weekday", day.weekday);
    member(out, "date", day.date);
    flagMember(out, "today", day.today);
    optionalMember(out, "progress", day.progress);
    flagMember(out, "nothing", day.nothing);
    writeLines(out, "meDos", day.meDos);
    writeActions(out, "actions", day.actions);
    out.endObject();
  }
  out.endArray();
  writeLines(out, "anyTime", week.anyTime);
  writeActions(out, "weekly", week.weekly);
  out.endObject();
}

// Writes an object with no key, so callers place it after a key or inside an array.
void writeGoalOption(JsonWriter& out, const MeDoGoalOption& option) {
  out.startObject();
  member(out, "goalId", option.goalId);
  member(out, "name", option.name);
  member(out, "scorecardId", nameOf(option.scorecardId));
  out.endObject();
}

}  // namespace

// Writes one complete object; the writer must be where a value may go.
void writeMeDos(JsonWriter& out, const MeDosView& view) {
  out.startObject();
  flagMember(out, "any", view.any);
  flagMember(out, "hasWeekActions", view.hasWeekActions);
  optionalScorecardMember(out, "filter", view.filter);
  optionalMember(out, "filterName", view.filterName);
  member(out, "showToDo", view.showToDo);
  member(out, "showDone", view.showDone);
  writePanel(out, "toDo", view.toDo);
  writePanel(out, "done", view.done);
  writeWeek(out, view.week);
  out.endObject();
}

void writeMeDoForm(JsonWriter& out, const MeDoFormView& view) {
  out.startObject();
  flagMember(out, "editing", view.editing);
  optionalMember(out, "meDoId", view.meDoId);
  member(out, "title", view.title);
  member(out, "sub", view.sub);
  out.key("fields");
  out.startObject();
  // The fields form a nested object, and their scorecards go out as an array of names.
  const MeDoFormFields& f = view.fields;
  member(out, "item", f.item);
  member(out, "description", f.description);
  member(out, "start", f.start);
  member(out, "due", f.due);
  numberMember(out, "priority", f.priority);
  out.key("scorecards");
  out.startArray();
  for (ScorecardId id : f.scorecards) out.string(nameOf(id));
  out.endArray();
  member(out, "goalId", f.goalId);
  member(out, "motivation", f.motivation);
  member(out, "ifNot", f.ifNot);
  out.endObject();
  optionalMember(out, "scorecardTerm", view.scorecardTerm);
  out.key("inactiveGoal");
  // Without an inactive goal, the key holds null; otherwise it holds one goal option.
  if (view.inactiveGoal) writeGoalOption(out, *view.inactiveGoal);
  else out.null();
  out.key("goalGroups");
  out.startArray();
  // Each group carries its scorecard id, its name and its goal options in the given order.
  for (const MeDoGoalGroup& group : view.goalGroups) {
    out.startObject();
    member(out, "scorecardId", nameOf(group.scorecardId));
    member(out, "name", group.name);
    out.key("goals");
    out.startArray();
    for (const MeDoGoalOption& option : group.goals) writeGoalOption(out, option);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  optionalMember(out, "noGoals", view.noGoals);
  out.endObject();
}

// Writes only the item and due members, each through optionalMember.
void writeMeDoFormCheck(JsonWriter& out, const MeDoFormCheck& check) {
  out.startObject();
  optionalMember(out, "item", check.item);
  optionalMember(out, "due", check.due);
  out.endObject();
}

}  // namespace lumaro
