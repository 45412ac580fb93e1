/*
 * Serializes a PlansView through the JsonWriter as one object: the page fields, then a scorecards
 * array in the view's order, with each scorecard nesting its areas, reading and listed goals. Each
 * start call is paired with its end inside the same block, so the writer's nesting stays balanced.
 */
#include "views/plans_json.h"

#include "plan/names.h"
#include "views/reading_json.h"

namespace lumaro {

void writePlans(JsonWriter& out, const PlansView& plans) {
  out.startObject();
  out.key("businessTerms");
  out.boolean(plans.businessTerms);
  member(out, "intro", plans.intro);
  member(out, "topGoals", plans.topGoals);
  out.key("scorecards");
  out.startArray();
  for (const PlansScorecard& card : plans.scorecards) {
    out.startObject();
    // The scorecard id goes out as its name through nameOf, not as its enum value.
    member(out, "id", nameOf(card.id));
    member(out, "name", card.name);
    member(out, "businessName", card.businessName);
    member(out, "hue", card.hue);
    member(out, "question", card.question);
    out.key("areas");
    out.startArray();
    for (const std::string& area : card.areas) out.string(area);
    out.endArray();
    out.key("empty");
    out.boolean(card.empty);
    out.key("reading");
    // writeReading is shared, so the card gauge and each goal reading have the same shape.
    writeReading(out, card.reading);
    out.key("goals");
    out.startArray();
    for (const PlansGoal& goal : card.goals) {
      out.startObject();
      member(out, "goalId", goal.goalId);
      member(out, "name", goal.name);
      out.key("reading");
      writeReading(out, goal.reading);
      out.endObject();
    }
    out.endArray();
    member(out, "none", card.none);
    member(out, "count", card.count);
    member(out, "deskNone", card.deskNone);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace lumaro
