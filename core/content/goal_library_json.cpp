#include "content/goal_library_json.h"

#include "plan/names.h"

namespace lumaro {
namespace {

void writeMeasureSpec(JsonWriter& out, const Measure& measure) {
  out.startObject();
  out.key("kind");
  out.string(nameOf(measure.kind));
  out.key("role");
  out.string(nameOf(measure.role));
  out.key("label");
  out.string(measure.label);
  out.key("unit");
  out.string(measure.unit);
  out.key("period");
  out.string(nameOf(measure.period));
  out.key("target");
  out.number(measure.target);
  if (measure.start) {
    out.key("start");
    out.number(*measure.start);
  }
  out.endObject();
}

// The fields a library goal shares with a goal draft, in the draft's order.
void writeDraftFields(JsonWriter& out, const LibraryGoal& goal, DraftLists lists = DraftLists::plain) {
  out.key("scorecardId");
  out.string(nameOf(goal.scorecardId));
  if (lists == DraftLists::withAlsoIn) {
    // Library goals live in their own scorecard only.
    out.key("alsoIn");
    out.startArray();
    out.endArray();
  }
  out.key("area");
  out.string(goal.area);
  out.key("name");
  out.string(goal.name);
  out.key("want");
  out.string(goal.want);
  out.key("why");
  out.string(goal.why);
  out.key("weeks");
  out.number(goal.weeks);
  out.key("rhythm");
  out.string(nameOf(goal.rhythm));
  out.key("measures");
  out.startArray();
  for (const Measure& measure : goal.measures) writeMeasureSpec(out, measure);
  out.endArray();
  out.key("firstAction");
  out.string(goal.firstAction);
}

}  // namespace

void writeLibraryGoal(JsonWriter& out, const LibraryGoal& goal) {
  out.startObject();
  out.key("id");
  out.string(goal.id);
  writeDraftFields(out, goal);
  out.key("tags");
  out.startArray();
  for (const std::string& tag : goal.tags) out.string(tag);
  out.endArray();
  out.endObject();
}

void writeLibraryDraft(JsonWriter& out, const LibraryGoal& goal, DraftLists lists) {
  out.startObject();
  writeDraftFields(out, goal, lists);
  out.key("libraryId");
  out.string(goal.id);
  out.endObject();
}

}  // namespace lumaro
