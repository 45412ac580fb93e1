// The engine day after day on the example plan, raising and approving as a
// person would: whatever it proposes must be something the store can apply.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>

#include "coaching/proposal_engine.h"
#include "content/example_plan.h"
#include "plan/change_check.h"
#include "scoring/calendar.h"
#include "store/proposals.h"

namespace lumaro {
namespace {

TEST(EngineOnTheExamplePlan, ProposesOnlyWhatTheStoreCanApply) {
  const DateKey first = "2026-12-15";
  Plan plan = buildSamplePlan(first, noonOf(first));
  Mulberry32 random = seededRandom(11);
  std::set<ProposalKind> kinds;
  for (int day = 0; day < 120; day += 3) {
    const DateKey today = addDays(first, day);
    StoreContext context{noonOf(today), today, random};
    const ScoreIndex index = buildScoreIndex(plan.goals, plan.measures, plan.checkIns);
    std::vector<Proposal> raised = proposeChanges(plan, index, today, ProposalIds{random, context.now});
    ASSERT_LE(raised.size(), 6u) << today;
    std::set<std::string> keys;
    for (const Proposal& p : raised) {
      kinds.insert(p.kind);
      EXPECT_TRUE(keys.insert(p.key).second) << today << " raised " << p.key << " twice";
      ASSERT_FALSE(p.options.empty()) << p.key;
      for (const ProposalOption& o : p.options) {
        rapidjson::Document change;
        change.Parse(o.change.c_str());
        ASSERT_FALSE(change.HasParseError()) << o.change;
        EXPECT_EQ(changeProblem(&change), std::nullopt) << p.key << ": " << o.change;
      }
    }
    PlanChange change;
    const std::size_t before = plan.proposals.size();
    raiseProposals(plan, raised, context, change);
    EXPECT_EQ(plan.proposals.size(), before + raised.size()) << today << ": a key the plan held was raised";
    // Approve every other one by its last option, dismiss the rest.
    for (std::size_t i = 0; i < raised.size(); ++i) {
      std::optional<std::string> option;
      if (i % 2 == 0) option = raised[i].options.back().id;
      EXPECT_NE(decideProposal(plan, raised[i].id, option, context, change), Decision::none) << raised[i].key;
    }
  }
  // Over four months the example plan meets most kinds.
  EXPECT_GE(kinds.size(), 5u);
}

}  // namespace
}  // namespace lumaro
