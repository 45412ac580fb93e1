/*
 * Reads each keeping fact of a plan once through the plan-fact helpers. The seed marker is lineage
 * and updatedAt, each written by the JSON number writer, joined by a dot.
 */
#include "keeping/facts.h"

#include "plan/json_writer.h"
#include "plan/plan_facts.h"

namespace lumaro {

PlanFacts factsOf(const Plan& plan) {
  PlanFacts facts;
  facts.lineage = lineageOf(plan);
  facts.updatedAt = plan.updatedAt;
  facts.isSample = plan.isSample;
  facts.blank = isBlankPlan(plan);
  facts.real = isRealPlan(&plan);
  facts.privateParts = hasPrivateParts(plan);
  return facts;
}

std::string seedMarker(const PlanFacts& facts) {
  JsonWriter lineage;
  lineage.number(facts.lineage);
  JsonWriter updatedAt;
  updatedAt.number(facts.updatedAt);
  return lineage.take() + "." + updatedAt.take();
}

}  // namespace lumaro
