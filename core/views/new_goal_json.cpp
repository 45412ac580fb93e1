/*
 * Turns the New goal page and the measure dialog into JSON objects, writing each view field under
 * a key that matches its name. The nested drafting pieces (measure forms, the SMART report, goal
 * and measure drafts) are written by the drafting writers. Optional text fields go through
 * optionalMember, while plain strings, numbers and booleans are always written.
 */
#include "views/new_goal_json.h"

#include "drafting/drafting_json.h"
#include "plan/json_object.h"

namespace lumaro {

// Every list key is written even when its list is empty, so the client can read each field without
// checking that it exists first.
void writeNewGoal(JsonWriter& out, const NewGoalView& view) {
  out.startObject();
  out.key("examples");
  out.startArray();
  for (const std::string& example : view.examples) out.string(example);
  out.endArray();
  member(out, "endDate", view.endDate);
  member(out, "endLabel", view.endLabel);
  out.key("lengths");
  out.startArray();
  for (const CardLength& length : view.lengths) {
    out.startObject();
    out.key("weeks");
    out.number(length.weeks);
    member(out, "label", length.label);
    out.endObject();
  }
  out.endArray();
  out.key("measures");
  out.startArray();
  for (const CardMeasure& measure : view.measures) {
    out.startObject();
    member(out, "key", measure.key);
    member(out, "title", measure.title);
    out.key("form");
    writeMeasureForm(out, measure.form);
    out.endObject();
  }
  out.endArray();
  optionalMember(out, "nameProblem", view.nameProblem);
  optionalMember(out, "listProblem", view.listProblem);
  out.key("problemCount");
  out.number(view.problemCount);
  member(out, "problemsLine", view.problemsLine);
  optionalMember(out, "laterNotice", view.laterNotice);
  member(out, "laterToast", view.laterToast);
  out.key("ideas");
  out.startArray();
  for (const std::string& idea : view.ideas) out.string(idea);
  out.endArray();
  out.key("smart");
  writeSmartReport(out, view.smart);
  // The draft is written as an explicit null while the card still has problems, so the client can
  // tell at once whether Save goal has anything to hand over.
  out.key("draft");
  if (view.draft) writeGoalDraft(out, *view.draft);
  else out.null();
  out.endObject();
}

// removable and lockKind are always written as booleans, while keepReason and changeHint, which
// only some measures have, go through optionalMember.
void writeMeasureDialog(JsonWriter& out, const MeasureDialogView& view) {
  out.startObject();
  out.key("adding");
  out.boolean(view.adding);
  member(out, "title", view.title);
  member(out, "sub", view.sub);
  out.key("draft");
  writeMeasureDraft(out, view.draft);
  out.key("lockKind");
  out.boolean(view.lockKind);
  member(out, "endDate", view.endDate);
  optionalMember(out, "changeHint", view.changeHint);
  out.key("removable");
  out.boolean(view.removable);
  optionalMember(out, "keepReason", view.keepReason);
  member(out, "saveLabel", view.saveLabel);
  member(out, "savedToast", view.savedToast);
  out.endObject();
}

}  // namespace lumaro
