/*
 * Tests stamp's pruning boundary and its no-op case. Proposals older than the keep window go
 * whether they were decided or are still waiting. One exactly at the boundary stays, because the
 * comparison is strict.
 */
#include "store/stamp.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// A decided time also marks the proposal approved, and stamp then measures its age from decidedAt
// instead of createdAt.
Proposal aged(std::string id, Time created, std::optional<Time> decided) {
  Proposal p = proposal(std::move(id), {R"({"type":"none"})"});
  p.createdAt = created;
  p.decidedAt = decided;
  if (decided) p.state = ProposalState::approved;
  return p;
}

TEST(Stamp, DropsProposalsOlderThanFiftySixDays) {
  Plan p = plan();
  // The proposal decided 55 days ago was created 90 days ago, yet it is kept: the decision time is
  // what counts.
  p.proposals = {
      aged("decided-57-days-ago", kNow - 90 * kDay, kNow - 57 * kDay),
      aged("waiting-57-days", kNow - 57 * kDay, std::nullopt),
      aged("decided-55-days-ago", kNow - 90 * kDay, kNow - 55 * kDay),
      aged("waiting-exactly-56-days", kNow - 56 * kDay, std::nullopt),
      aged("new", kNow, std::nullopt),
  };
  PlanChange change;
  stamp(p, kNow, change);
  EXPECT_EQ(p.updatedAt, kNow);
  EXPECT_EQ(idsOf(p.proposals),
            (std::vector<std::string>{"decided-55-days-ago", "waiting-exactly-56-days", "new"}));
  EXPECT_EQ(change.proposals.removed, (std::vector<std::string>{"decided-57-days-ago", "waiting-57-days"}));
}

TEST(Stamp, LeavesTheProposalsAloneWhenNoneIsOld) {
  Plan p = plan();
  p.proposals = {aged("a", kNow - 10 * kDay, std::nullopt), aged("b", kNow - 90 * kDay, kNow - kDay)};
  const auto before = p.proposals;
  PlanChange change;
  stamp(p, kNow, change);
  EXPECT_EQ(p.proposals, before);
  // With nothing removed, the change records no proposal edits and sets only updatedAt.
  EXPECT_TRUE(change.proposals.empty());
  EXPECT_EQ(change.set, std::vector<std::string>{"updatedAt"});
}

}  // namespace
}  // namespace lumaro
