/*
 * Writes each offered change as the text of a JSON object whose first member is its type. changeOf
 * opens the object and writes the type, the caller adds members, and finished closes the object
 * and takes the text, so each writer goes through exactly that order. batchChange embeds
 * already-written change texts as raw JSON, so each of them must be a complete object.
 */
#include "coaching/offered_changes.h"

#include "content/goal_library_json.h"
#include "plan/json_writer.h"
#include "plan/names.h"

namespace lumaro {
namespace {

JsonWriter changeOf(std::string_view type) {
  JsonWriter out;
  out.startObject();
  member(out, "type", type);
  return out;
}

// Called once per writer, after the last member. The writer's text is taken out here.
std::string finished(JsonWriter& out) {
  out.endObject();
  return out.take();
}

}  // namespace

std::string addActionChange(const std::string& goalId, const std::string& text) {
  JsonWriter out = changeOf("addAction");
  member(out, "goalId", goalId);
  member(out, "text", text);
  member(out, "kind", "task");
  return finished(out);
}

std::string moveDateChange(const std::string& goalId, const DateKey& endDate) {
  JsonWriter out = changeOf("moveDate");
  member(out, "goalId", goalId);
  member(out, "endDate", endDate);
  return finished(out);
}

std::string setTargetChange(const std::string& measureId, double target) {
  JsonWriter out = changeOf("setTarget");
  member(out, "measureId", measureId);
  numberMember(out, "target", target);
  return finished(out);
}

std::string addMeDoChange(const std::string& item, const std::vector<ScorecardId>& scorecards,
                          const std::string& goalId, double priority, const std::optional<std::string>& motivation) {
  JsonWriter out = changeOf("addMeDo");
  member(out, "item", item);
  out.key("scorecards");
  out.startArray();
  // Scorecards are written by name, in the order given.
  for (ScorecardId id : scorecards) out.string(nameOf(id));
  out.endArray();
  member(out, "goalId", goalId);
  numberMember(out, "priority", priority);
  // Without a motivation the key is left out entirely rather than written empty.
  if (motivation) member(out, "motivation", *motivation);
  return finished(out);
}

std::string batchChange(const std::vector<std::string>& changes) {
  JsonWriter out = changeOf("batch");
  out.key("changes");
  out.startArray();
  for (const std::string& change : changes) out.raw(change);
  out.endArray();
  return finished(out);
}

std::string openChange(const std::string& route) {
  JsonWriter out = changeOf("open");
  member(out, "route", route);
  return finished(out);
}

std::string noChange() {
  JsonWriter out = changeOf("none");
  return finished(out);
}

std::string addGoalChange(const LibraryGoal& goal) {
  JsonWriter out = changeOf("addGoal");
  out.key("draft");
  writeLibraryDraft(out, goal, DraftLists::withAlsoIn);
  return finished(out);
}

}  // namespace lumaro
