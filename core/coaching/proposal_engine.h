// The proposal engine: what the plan suggests about itself. It reads the plan
// and its scores on `today` and gives the proposals to raise; the store keeps
// only those whose key the plan has never held, so the engine need not know
// what it raised before. The kinds it raises come with their own work; until
// then it raises nothing, and the seam (the command, the page's timer, the
// store) is in place.
#pragma once

#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

std::vector<Proposal> runProposalEngine(const Plan& plan, const ScoreIndex& index, const DateKey& today, Time now);

}  // namespace lumaro
