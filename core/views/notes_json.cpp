/*
 * Writes the Me Notes view and the journal entry check as JSON. writeNotes writes the goal groups
 * and then the days. writeGoal is shared by the groups and by each entry's goal chip, so a goal
 * has the same shape in both places. A missing mood, goal or link is written as an explicit null.
 */
#include "views/notes_json.h"

namespace lumaro {
namespace {

void writeGoal(JsonWriter& out, const NotesGoal& goal) {
  out.startObject();
  member(out, "id", goal.id);
  member(out, "name", goal.name);
  out.key("active");
  out.boolean(goal.active);
  out.endObject();
}

void writeEntry(JsonWriter& out, const NotesEntry& entry) {
  out.startObject();
  // The entry's id goes out under entryId, not id.
  member(out, "entryId", entry.id);
  member(out, "text", entry.text);
  out.key("mood");
  if (entry.mood) out.number(*entry.mood);
  else out.null();
  member(out, "moodFace", entry.moodFace);
  member(out, "moodWord", entry.moodWord);
  out.key("goal");
  if (entry.goal) writeGoal(out, *entry.goal);
  else out.null();
  // A link that passed the rule is an object with href and label. One that did not is null here
  // and appears under plainLink instead.
  out.key("link");
  if (entry.link) {
    out.startObject();
    member(out, "href", entry.link->href);
    member(out, "label", entry.link->label);
    out.endObject();
  } else {
    out.null();
  }
  optionalMember(out, "plainLink", entry.plainLink);
  member(out, "draftGoalId", entry.draftGoalId);
  member(out, "draftLink", entry.draftLink);
  out.endObject();
}

}  // namespace

void writeNotes(JsonWriter& out, const NotesView& view) {
  out.startObject();
  member(out, "todayLine", view.todayLine);
  out.key("entryCount");
  out.number(view.entryCount);
  out.key("listCount");
  out.number(view.listCount);
  out.key("goalGroups");
  out.startArray();
  for (const NotesGoalGroup& group : view.goalGroups) {
    out.startObject();
    member(out, "scorecard", group.scorecard);
    out.key("goals");
    out.startArray();
    for (const NotesGoal& goal : group.goals) writeGoal(out, goal);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.key("days");
  out.startArray();
  for (const NotesDay& day : view.days) {
    out.startObject();
    member(out, "date", day.date);
    member(out, "heading", day.heading);
    member(out, "beside", day.beside);
    out.key("entries");
    out.startArray();
    for (const NotesEntry& entry : day.entries) writeEntry(out, entry);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// Only the problems found appear through optionalMember, while worrying is always written.
void writeJournalEntryCheck(JsonWriter& out, const JournalEntryCheck& check) {
  out.startObject();
  optionalMember(out, "text", check.text);
  optionalMember(out, "link", check.link);
  out.key("worrying");
  out.boolean(check.worrying);
  out.endObject();
}

}  // namespace lumaro
