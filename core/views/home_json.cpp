/*
 * Writes a HomeView as one JSON object through JsonWriter. writeHome opens the object and writes
 * the heading members, then calls one helper per section in a fixed order. Each helper writes its
 * key followed by its value into that open object, so they must run between the outer start and
 * end calls. Optional text goes through optionalMember, while a missing number or goal streak is
 * written as an explicit null.
 */
#include "views/home_json.h"

#include "plan/names.h"
#include "views/reading_json.h"

namespace lumaro {
namespace {

// Writes null for an empty value, so the key is always there.
void writeOptionalNumber(JsonWriter& out, const std::optional<double>& value) {
  if (value) out.number(*value);
  else out.null();
}

// Writes two top-level members, plan and balance, rather than one nested object.
void writePlanSection(JsonWriter& out, const HomeView& home) {
  out.key("plan");
  out.startObject();
  member(out, "title", home.plan.title);
  member(out, "subtitle", home.plan.subtitle);
  out.key("reading");
  writeReading(out, home.plan.reading);
  out.endObject();

  out.key("balance");
  out.startObject();
  member(out, "title", home.balance.title);
  out.key("items");
  out.startArray();
  for (const HomeBalanceItem& item : home.balance.items) {
    out.startObject();
    // The scorecard id is written as its name from nameOf, not as a number.
    member(out, "id", nameOf(item.id));
    member(out, "name", item.name);
    member(out, "hue", item.hue);
    out.key("score");
    writeOptionalNumber(out, item.score);
    out.endObject();
  }
  out.endArray();
  out.key("apart");
  out.boolean(home.balance.apart);
  optionalMember(out, "line", home.balance.line);
  out.endObject();
}

// Writes sparkFloor and scorecards straight into the outer object, not inside a wrapper.
void writeTiles(JsonWriter& out, const HomeView& home) {
  out.key("sparkFloor");
  out.number(home.sparkFloor);
  out.key("scorecards");
  out.startArray();
  for (const HomeScorecard& card : home.scorecards) {
    out.startObject();
    member(out, "id", nameOf(card.id));
    member(out, "name", card.name);
    member(out, "businessName", card.businessName);
    member(out, "question", card.question);
    member(out, "hue", card.hue);
    out.key("empty");
    out.boolean(card.empty);
    member(out, "setUp", card.setUp);
    member(out, "sparkLabel", card.sparkLabel);
    out.key("reading");
    writeReading(out, card.reading);
    out.endObject();
  }
  out.endArray();
}

void writeToDo(JsonWriter& out, const HomeView& home) {
  out.key("toDo");
  out.startObject();
  out.key("any");
  out.boolean(home.toDo.any);
  member(out, "empty", home.toDo.empty);
  member(out, "add", home.toDo.add);
  out.key("items");
  out.startArray();
  for (const HomeToDo& row : home.toDo.items) {
    out.startObject();
    member(out, "meDoId", row.meDoId);
    member(out, "item", row.item);
    out.key("done");
    out.boolean(row.done);
    optionalMember(out, "motivation", row.motivation);
    optionalMember(out, "due", row.due);
    optionalMember(out, "chip", row.chip);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeInAction(JsonWriter& out, const HomeView& home) {
  out.key("inAction");
  out.startObject();
  member(out, "empty", home.inAction.empty);
  member(out, "streak", home.inAction.streak);
  out.key("goalStreak");
  // goalStreak is always present, as an object or as null.
  if (home.inAction.goalStreak) {
    out.startObject();
    member(out, "name", home.inAction.goalStreak->name);
    member(out, "text", home.inAction.goalStreak->text);
    out.endObject();
  } else {
    out.null();
  }
  out.key("due");
  out.startArray();
  for (const HomeDue& due : home.inAction.due) {
    out.startObject();
    member(out, "measureId", due.measureId);
    member(out, "label", due.label);
    member(out, "goalName", due.goalName);
    out.endObject();
  }
  out.endArray();
  out.key("habits");
  out.startArray();
  for (const HomeHabit& habit : home.inAction.habits) {
    out.startObject();
    member(out, "actionId", habit.actionId);
    member(out, "text", habit.text);
    out.key("done");
    out.boolean(habit.done);
    member(out, "rhythm", habit.rhythm);
    member(out, "goalName", habit.goalName);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeFocus(JsonWriter& out, const HomeView& home) {
  out.key("focus");
  out.startObject();
  member(out, "empty", home.focus.empty);
  member(out, "whyTerm", home.focus.whyTerm);
  out.key("goals");
  out.startArray();
  for (const HomeFocusGoal& goal : home.focus.goals) {
    out.startObject();
    member(out, "goalId", goal.goalId);
    member(out, "name", goal.name);
    member(out, "why", goal.why);
    out.key("reading");
    writeReading(out, goal.reading);
    out.endObject();
  }
  out.endArray();
  optionalMember(out, "proposals", home.focus.proposals);
  out.endObject();
}

void writeProfile(JsonWriter& out, const HomeView& home) {
  out.key("profile");
  out.startObject();
  member(out, "name", home.profile.name);
  member(out, "initial", home.profile.initial);
  optionalMember(out, "photo", home.profile.photo);
  member(out, "points", home.profile.points);
  member(out, "missionTerm", home.profile.missionTerm);
  member(out, "mission", home.profile.mission);
  out.endObject();
}

}  // namespace

// Writes one complete object, so the writer must be at a point where a value is allowed.
void writeHome(JsonWriter& out, const HomeView& home) {
  out.startObject();
  member(out, "today", home.today);
  member(out, "date", home.date);
  member(out, "greeting", home.greeting);
  out.key("hasActiveGoal");
  out.boolean(home.hasActiveGoal);
  writePlanSection(out, home);
  writeTiles(out, home);
  writeToDo(out, home);
  writeInAction(out, home);
  writeFocus(out, home);
  writeProfile(out, home);
  out.endObject();
}

}  // namespace lumaro
