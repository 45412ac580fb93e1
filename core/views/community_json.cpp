/*
 * Writes the ready-made goals page as JSON: the chips, then the groups with their goal cards
 * through writeGoal, then the empty-state texts. The empty-state texts are written every time, as
 * empty strings when goals are shown.
 */
#include "views/community_json.h"

namespace lumaro {
namespace {

void writeGoal(JsonWriter& out, const CommunityGoal& goal) {
  out.startObject();
  member(out, "id", goal.id);
  member(out, "scorecardId", goal.scorecardId);
  member(out, "hue", goal.hue);
  member(out, "target", goal.target);
  member(out, "area", goal.area);
  member(out, "name", goal.name);
  member(out, "want", goal.want);
  // Flags go through flagMember and texts through member, in the same order as the struct's
  // fields.
  flagMember(out, "inPlan", goal.inPlan);
  member(out, "toast", goal.toast);
  member(out, "toastLater", goal.toastLater);
  out.endObject();
}

}  // namespace

void writeCommunity(JsonWriter& out, const CommunityView& view) {
  out.startObject();
  out.key("chips");
  out.startArray();
  for (const CommunityChip& chip : view.chips) {
    out.startObject();
    member(out, "value", chip.value);
    member(out, "label", chip.label);
    flagMember(out, "pressed", chip.pressed);
    out.endObject();
  }
  out.endArray();
  out.key("groups");
  out.startArray();
  for (const CommunityGroup& group : view.groups) {
    out.startObject();
    member(out, "scorecardId", group.scorecardId);
    member(out, "heading", group.heading);
    out.key("goals");
    out.startArray();
    for (const CommunityGoal& goal : group.goals) writeGoal(out, goal);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  member(out, "emptyTitle", view.emptyTitle);
  member(out, "emptyText", view.emptyText);
  out.endObject();
}

}  // namespace lumaro
