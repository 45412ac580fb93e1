// What the engine gives, written for the page and lumaro-plan.
#pragma once

#include <vector>

#include "coaching/proposal_kinds.h"
#include "plan/json_writer.h"

namespace lumaro {

// [{goal, item, change, lastScore}]: the goal's id, the step, the Me Do
// change it adds and last week's score (null without one).
void writeVitalFewPicks(JsonWriter& out, const std::vector<VitalFewPick>& picks);

// The proposals as Proposal records, in the engine's order.
void writeProposals(JsonWriter& out, const std::vector<Proposal>& proposals);

}  // namespace lumaro
