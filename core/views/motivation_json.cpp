/*
 * Writes the motivation view and a keepsake check as JSON through a JsonWriter. The view becomes
 * one object with mission, vision, whysTitle, hardStretch, scorecards and keepsakes, in that
 * order. Goals use one shared shape both in hardStretch and inside each scorecard.
 */
#include "views/motivation_json.h"

#include "plan/names.h"

namespace lumaro {
namespace {

// This writes the key and then the object, so it is called inside an open object.
void writeText(JsonWriter& out, std::string_view name, const MotivationText& text) {
  out.key(name);
  out.startObject();
  member(out, "value", text.value);
  member(out, "hint", text.hint);
  textsMember(out, "examples", text.examples);
  out.endObject();
}

// This writes no key, since it is used only for array elements.
void writeGoal(JsonWriter& out, const MotivationGoal& goal) {
  out.startObject();
  member(out, "goalId", goal.goalId);
  member(out, "name", goal.name);
  member(out, "why", goal.why);
  member(out, "whyLabel", goal.whyLabel);
  // Enums go out by nameOf and faceName, not as numbers.
  member(out, "scorecardId", nameOf(goal.scorecard));
  member(out, "scorecardName", goal.scorecardName);
  member(out, "hue", goal.hue);
  // The score may be absent for a goal whose week is only so far.
  optionalNumberMember(out, "score", goal.score);
  member(out, "face", faceName(goal.face));
  out.endObject();
}

}  // namespace

void writeMotivation(JsonWriter& out, const MotivationView& view) {
  out.startObject();
  writeText(out, "mission", view.mission);
  writeText(out, "vision", view.vision);
  member(out, "whysTitle", view.whysTitle);
  out.key("hardStretch");
  out.startArray();
  for (const MotivationGoal& goal : view.hardStretch) writeGoal(out, goal);
  out.endArray();
  out.key("scorecards");
  out.startArray();
  // Each tile's goals hold only the goals that were not lifted, so a goal appears either here or
  // under hardStretch.
  for (const MotivationScorecard& card : view.scorecards) {
    out.startObject();
    member(out, "id", nameOf(card.id));
    member(out, "name", card.name);
    member(out, "blurb", card.blurb);
    member(out, "hue", card.hue);
    flagMember(out, "noActiveGoal", card.noActiveGoal);
    optionalMember(out, "empty", card.empty);
    optionalMember(out, "lifted", card.lifted);
    out.key("goals");
    out.startArray();
    for (const MotivationGoal& goal : card.goals) writeGoal(out, goal);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.key("keepsakes");
  out.startArray();
  // Keepsakes are written in view order, with href and linkLabel as optional members.
  for (const KeepsakeRow& row : view.keepsakes) {
    out.startObject();
    member(out, "id", row.id);
    member(out, "kind", nameOf(row.kind));
    member(out, "kindName", row.kindName);
    member(out, "text", row.text);
    optionalMember(out, "href", row.href);
    optionalMember(out, "linkLabel", row.linkLabel);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeKeepsakeCheck(JsonWriter& out, const KeepsakeCheck& check) {
  out.startObject();
  optionalMember(out, "problem", check.problem);
  optionalMember(out, "field", check.field);
  // What addMotivation takes, when there is no problem.
  out.key("input");
  // With a problem, input is written as JSON null. Otherwise it is an object whose link member
  // appears only when the check kept a link.
  if (check.problem) {
    out.null();
  } else {
    out.startObject();
    member(out, "kind", nameOf(check.kind));
    member(out, "text", check.text);
    if (check.link) member(out, "link", *check.link);
    out.endObject();
  }
  out.endObject();
}

}  // namespace lumaro
