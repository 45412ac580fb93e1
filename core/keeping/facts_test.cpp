/*
 * Checks that facts follow the plan as it changes, and that the seed marker matches JavaScript's
 * number text.
 */
#include "keeping/facts.h"

#include <gtest/gtest.h>

#include "plan/plan_facts.h"

namespace lumaro {
namespace {

constexpr Time kBegun = 1797000000000;

TEST(PlanFacts, ComeFromThePlan) {
  Plan plan = emptyPlan(kBegun);
  plan.updatedAt = kBegun + 5;
  PlanFacts facts = factsOf(plan);
  EXPECT_EQ(facts.lineage, kBegun);
  EXPECT_EQ(facts.updatedAt, kBegun + 5);
  EXPECT_TRUE(facts.blank);
  EXPECT_FALSE(facts.real);
  EXPECT_FALSE(facts.isSample);
  EXPECT_FALSE(facts.privateParts);

  // One empty journal entry is enough for the plan to hold something of the user's. It stops being
  // blank, becomes real, and counts as private.
  plan.journal.push_back({});
  facts = factsOf(plan);
  EXPECT_FALSE(facts.blank);
  EXPECT_TRUE(facts.real);
  EXPECT_TRUE(facts.privateParts);

  // A sample is never real, and here not blank either, though the journal entry remains.
  plan.isSample = true;
  facts = factsOf(plan);
  EXPECT_TRUE(facts.isSample);
  EXPECT_FALSE(facts.blank);
  EXPECT_FALSE(facts.real);
}

TEST(SeedMarker, IsLineageAndTimeAsJavaScriptWritesThem) {
  struct Case {
    Time lineage, updatedAt;
    const char* marker;
  };
  // 1.5 keeps its fraction, and 1e21 shows the switch to exponent form JavaScript makes at that
  // size.
  const Case cases[] = {
      {1797000000000, 1797280200000, "1797000000000.1797280200000"},
      {0, 0, "0.0"},
      // Not whole numbers in a stored plan are rare, but the marker must still
      // match what the page would have written.
      {1.5, 1e21, "1.5.1e+21"},
  };
  for (const Case& c : cases) {
    PlanFacts facts;
    facts.lineage = c.lineage;
    facts.updatedAt = c.updatedAt;
    EXPECT_EQ(seedMarker(facts), c.marker);
  }
}

}  // namespace
}  // namespace lumaro
