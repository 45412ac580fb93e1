/*
 * Writes the engine's vital-few picks and proposals as JSON arrays for the page and lumaro-plan,
 * one object per item, in the order given.
 */
#include "coaching/coaching_json.h"

#include "plan/record_json.h"

namespace lumaro {

void writeVitalFewPicks(JsonWriter& out, const std::vector<VitalFewPick>& picks) {
  out.startArray();
  for (const VitalFewPick& pick : picks) {
    out.startObject();
    member(out, "goal", pick.goalId);
    member(out, "item", pick.item);
    out.key("change");
    // The change is already JSON text and goes in raw, unescaped, so it must be a complete JSON
    // value.
    out.raw(pick.change);
    optionalNumberMember(out, "lastScore", pick.lastScore);
    out.endObject();
  }
  out.endArray();
}

void writeProposals(JsonWriter& out, const std::vector<Proposal>& proposals) {
  out.startArray();
  for (const Proposal& proposal : proposals) writeRecord(out, proposal);
  out.endArray();
}

}  // namespace lumaro
