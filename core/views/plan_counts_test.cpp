/*
 * Checks both counts against a hand-built plan and against an empty one.
 */
#include "views/plan_counts.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(WaitingProposals, CountsOnlyThoseStillWaiting) {
  Plan plan;
  // Two of the four states are waiting, so the count must be 2; approved and dismissed are left
  // out.
  for (ProposalState state : {ProposalState::waiting, ProposalState::approved, ProposalState::waiting,
                              ProposalState::dismissed}) {
    Proposal proposal;
    proposal.state = state;
    plan.proposals.push_back(proposal);
  }
  EXPECT_EQ(waitingProposals(plan), 2);
  EXPECT_EQ(waitingProposals(Plan{}), 0);
}

TEST(PointsTotal, SumsEveryEntry) {
  Plan plan;
  // 1 + 5 - 2 = 4: a negative entry subtracts rather than being skipped.
  for (double amount : {1.0, 5.0, -2.0}) plan.points.push_back({"p", "Check-in", amount, 0, {}});
  EXPECT_EQ(pointsTotal(plan), 4);
  EXPECT_EQ(pointsTotal(Plan{}), 0);
}

}  // namespace
}  // namespace lumaro
