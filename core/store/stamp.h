// The stamp every commit ends with.
#pragma once

#include "plan/records.h"
#include "store/plan_change.h"

namespace lumaro {

// Proposals are kept this long after they were decided, or raised when undecided.
inline constexpr Time kProposalKeepMs = 56.0 * 86'400'000.0;

// Sets `updatedAt` to now and drops every proposal decided (or, undecided,
// raised) more than 56 days before now. The proposal list is left alone when
// none is that old.
void stamp(Plan& plan, Time now, PlanChange& change);

}  // namespace lumaro
