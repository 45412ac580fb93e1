/*
 * Chooses the plan start-up shows from the facts of the stored and embedded plans, and names each
 * choice as the page reads it.
 */
#include "keeping/start_up.h"

namespace lumaro {

std::string_view nameOf(StartPut put) {
  switch (put) {
    case StartPut::stored: return "stored";
    case StartPut::example: return "example";
    case StartPut::embedded: return "embedded";
  }
  return "example";
}

StartupChoice startupPlan(const PlanFacts* stored, const PlanFacts* embedded, bool markerSeen) {
  if (!embedded) return {stored ? StartPut::stored : StartPut::example};
  // Nothing of the user's would be lost: the embedded plan simply opens.
  if (!stored || !stored->real) return {StartPut::embedded};
  // An embedded plan of the stored lineage that is no newer adds nothing, so no question is asked.
  const bool notNewer = embedded->lineage == stored->lineage && embedded->updatedAt <= stored->updatedAt;
  if (markerSeen || notNewer) return {StartPut::stored};
  return {StartPut::stored, true};
}

}  // namespace lumaro
