/*
 * Writes one object holding a plan's keeping facts, its seed marker and, nested under "card", the
 * plan card's four fields. Facts and card are each derived once from the plan before anything is
 * written. The key order here is the order the page sees.
 */
#include "keeping/facts_json.h"

#include "keeping/facts.h"
#include "keeping/plan_card.h"

namespace lumaro {

void writeFacts(JsonWriter& out, const Plan& plan) {
  const PlanFacts facts = factsOf(plan);
  const PlanCard card = planCardOf(plan);
  out.startObject();
  out.key("lineage");
  out.number(facts.lineage);
  out.key("updatedAt");
  out.number(facts.updatedAt);
  out.key("isSample");
  out.boolean(facts.isSample);
  out.key("blank");
  out.boolean(facts.blank);
  out.key("real");
  out.boolean(facts.real);
  out.key("privateParts");
  out.boolean(facts.privateParts);
  out.key("seedMarker");
  out.string(seedMarker(facts));
  out.key("card");
  out.startObject();
  out.key("title");
  out.string(card.title);
  out.key("empty");
  out.boolean(card.empty);
  out.key("counts");
  out.string(card.counts);
  out.key("lastChanged");
  out.string(card.lastChanged);
  out.endObject();
  out.endObject();
}

}  // namespace lumaro
