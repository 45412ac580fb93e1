/*
 * Stamps the plan with the commit time and prunes proposals past the keep window, noting both in
 * the change.
 */
#include "store/stamp.h"

#include "store/list_edits.h"

namespace lumaro {

void stamp(Plan& plan, Time now, PlanChange& change) {
  plan.updatedAt = now;
  change.markSet("updatedAt");
  const Time oldest = now - kProposalKeepMs;
  removeWhere(
      plan.proposals, [&](const Proposal& p) { return p.decidedAt.value_or(p.createdAt) < oldest; },
      change.proposals);
}

}  // namespace lumaro
