/*
 * Counts a plan's waiting proposals and sums its points amounts in one pass each; an empty plan
 * yields 0 for both.
 */
#include "views/plan_counts.h"

namespace lumaro {

int waitingProposals(const Plan& plan) {
  int waiting = 0;
  for (const Proposal& proposal : plan.proposals)
    if (proposal.state == ProposalState::waiting) ++waiting;
  return waiting;
}

double pointsTotal(const Plan& plan) {
  double total = 0;
  for (const PointsEntry& entry : plan.points) total += entry.amount;
  return total;
}

}  // namespace lumaro
