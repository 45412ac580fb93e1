/*
 * Writes the route sections as JSON under a key the caller names. An absent section is written as
 * null; otherwise an object with the struct's fields, with options and choices as arrays of
 * objects. The average goes through optionalNumberMember and the face is written by name.
 */
#include "views/goal_route_json.h"

namespace lumaro {

void writeGoalAdjust(JsonWriter& out, std::string_view name, const std::optional<GoalAdjust>& adjust) {
  out.key(name);
  // The key is written before the check, so an absent section still appears, as null.
  if (!adjust) {
    out.null();
    return;
  }
  out.startObject();
  member(out, "text", adjust->text);
  optionalMember(out, "proposalId", adjust->proposalId);
  out.key("options");
  out.startArray();
  for (const RouteOption& option : adjust->options) {
    out.startObject();
    member(out, "id", option.id);
    member(out, "label", option.label);
    member(out, "description", option.description);
    member(out, "approveSpoken", option.approveSpoken);
    member(out, "toast", option.toast);
    out.endObject();
  }
  out.endArray();
  out.key("choices");
  out.startArray();
  for (const RouteChoice& choice : adjust->choices) {
    out.startObject();
    member(out, "action", choice.action);
    member(out, "label", choice.label);
    member(out, "line", choice.line);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeGoalEvaluate(JsonWriter& out, std::string_view name, const std::optional<GoalEvaluate>& evaluate) {
  out.key(name);
  if (!evaluate) {
    out.null();
    return;
  }
  out.startObject();
  member(out, "text", evaluate->text);
  optionalNumberMember(out, "average", evaluate->average);
  member(out, "face", faceName(evaluate->face));
  textsMember(out, "lines", evaluate->lines);
  member(out, "doneToast", evaluate->doneToast);
  out.endObject();
}

}  // namespace lumaro
