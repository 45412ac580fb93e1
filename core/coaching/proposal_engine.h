// The proposal engine: what the plan suggests about itself. Pure functions of
// the plan, its scores and today: they read the plan and never change it.
// The store keeps only proposals whose key the plan has never held.
#pragma once

#include <vector>

#include "coaching/proposal_kinds.h"
#include "coaching/raising.h"
#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// The new proposals, at most six, in the order of the steps: evaluate,
// course correction, balance, vital few, weekly review, check-in nudge, new
// goal. The vital few pick their steps first, so no other proposal of the
// run offers the same step. `ids` gives the new ids; each proposal is
// created at noon of `ref`.
std::vector<Proposal> proposeChanges(const Plan& plan, const ScoreIndex& index, const DateKey& ref,
                                     ProposalIds ids);

// The small steps the vital few proposal of `ref`'s week offers (or would
// offer); the weekly review shows them.
std::vector<VitalFewPick> vitalFewPicks(const Plan& plan, const ScoreIndex& index, const DateKey& ref);

// What the page's quiet timer runs: the proposals to raise on the open plan.
std::vector<Proposal> runProposalEngine(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                                        ProposalIds ids);

}  // namespace lumaro
