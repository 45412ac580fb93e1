// Facts of small plans for the keeping tests: blank, real (named) or the
// example, of a given lineage and time.
#pragma once

#include "keeping/facts.h"

namespace lumaro {

inline PlanFacts blankFacts(Time lineage, Time updatedAt) {
  PlanFacts facts;
  facts.lineage = lineage;
  facts.updatedAt = updatedAt;
  facts.blank = true;
  return facts;
}
inline PlanFacts blankFacts(Time lineage) { return blankFacts(lineage, lineage); }

inline PlanFacts realFacts(Time lineage, Time updatedAt) {
  PlanFacts facts = blankFacts(lineage, updatedAt);
  facts.blank = false;
  facts.real = true;
  return facts;
}
inline PlanFacts realFacts(Time lineage) { return realFacts(lineage, lineage); }

inline PlanFacts sampleFacts(Time updatedAt = 0) {
  PlanFacts facts = blankFacts(5, updatedAt);
  facts.blank = false;
  facts.isSample = true;
  return facts;
}

}  // namespace lumaro
