/*
 * Table test of startupPlan. An absent plan is passed as null. The expected choice gives where the
 * page opens and whether it asks about the embedded plan.
 */
#include "keeping/start_up.h"

#include <gtest/gtest.h>

#include <optional>

#include "keeping/test_facts.h"

namespace lumaro {
namespace {

struct StartCase {
  const char* what;
  std::optional<PlanFacts> stored;
  std::optional<PlanFacts> embedded;
  bool markerSeen;
  StartupChoice expected;
};

TEST(StartupPlan, PicksThePlanStartUpShows) {
  // mine is a real plan of lineage 100 changed at 500; embedded plans are compared with it by
  // lineage and time.
  const PlanFacts mine = realFacts(100, 500);
  const StartCase cases[] = {
      {"nothing stored, nothing embedded", {}, {}, false, {StartPut::example}},
      {"a stored plan, nothing embedded", mine, {}, false, {StartPut::stored}},
      {"a stored blank plan, nothing embedded", blankFacts(7), {}, false, {StartPut::stored}},
      {"nothing stored, a plan embedded", {}, realFacts(200), false, {StartPut::embedded}},
      {"a blank stored plan, a plan embedded", blankFacts(7), realFacts(200), false, {StartPut::embedded}},
      {"an embedded plan seen before", mine, realFacts(200), true, {StartPut::stored}},
      {"an older version of the stored plan embedded", mine, realFacts(100, 400), false, {StartPut::stored}},
      {"the same version embedded", mine, realFacts(100, 500), false, {StartPut::stored}},
      {"a newer version embedded", mine, realFacts(100, 600), false, {StartPut::stored, true}},
      {"another plan embedded", mine, realFacts(200, 50), false, {StartPut::stored, true}},
  };
  for (const StartCase& c : cases) {
    // With a real plan stored and a plan embedded, the stored one is shown. The question comes
    // only when the marker is unseen and the embedded plan is newer or of another lineage.
    const StartupChoice got =
        startupPlan(c.stored ? &*c.stored : nullptr, c.embedded ? &*c.embedded : nullptr, c.markerSeen);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace lumaro
