/*
 * Tests finishing Getting Started. It checks how kept drafts split between active and Later by
 * free slots, that their ranks follow the order given, the toast and the single "Plan started"
 * points entry, refusals that leave the plan equal to a copy, and a first run on a plan that
 * already lists its scorecard. The helpers build drafts with one blank measure and plans with a
 * set number of active goals in one scorecard.
 */
#include "store/getting_started.h"

#include <gtest/gtest.h>

#include "getting_started/goal_pick.h"
#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// The single measure has empty ids, which addGoalFromDraft replaces with new ids tied to the new
// goal.
GoalDraft draft(std::string name, ScorecardId scorecard = ScorecardId::healthy) {
  GoalDraft d;
  d.scorecardId = scorecard;
  d.name = std::move(name);
  d.want = "More";
  d.measures = {measure("", "")};
  return d;
}

// Names run "Kept 1", "Kept 2" and so on, all in one scorecard.
std::vector<GoalDraft> drafts(int n, ScorecardId scorecard = ScorecardId::healthy) {
  std::vector<GoalDraft> out;
  for (int i = 0; i < n; ++i) out.push_back(draft("Kept " + std::to_string(i + 1), scorecard));
  return out;
}

// The active goals get ranks 1 to n, so a new goal's rank follows them.
Plan withActive(int active, ScorecardId scorecard) {
  Plan p = plan();
  for (int i = 0; i < active; ++i) p.goals.push_back(goal("a" + std::to_string(i), scorecard, i + 1));
  return p;
}

// Reads the goals from index before onward, which relies on new goals being appended at the end.
std::vector<GoalState> statesOfNew(const Plan& p, std::size_t before) {
  std::vector<GoalState> states;
  for (std::size_t i = before; i < p.goals.size(); ++i) states.push_back(p.goals[i].state);
  return states;
}

TEST(FinishGettingStarted, FillsTheFreeSlotsInOrderAndTheRestWaitInLater) {
  using enum GoalState;
  const struct {
    const char* name;
    int alreadyActive;
    int kept;
    int free;
    std::vector<GoalState> states;
  } cases[] = {
      {"an empty scorecard takes up to six", 0, 7, 6, {active, active, active, active, active, active, later}},
      {"4 active and 3 kept: two slots, one in Later", 4, 3, 2, {active, active, later}},
      {"a full scorecard: every kept goal waits", 6, 2, 0, {later, later}},
      {"more active than the limit counts as full", 8, 1, 0, {later}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The plan and the drafts both use the people scorecard, so the free slots apply to the same
    // goals.
    Plan p = withActive(c.alreadyActive, ScorecardId::people);
    EXPECT_EQ(freeSlots(p, ScorecardId::people), c.free);
    Session s;
    const std::size_t before = p.goals.size();
    const auto done = finishGettingStarted(p, ScorecardId::people, drafts(c.kept, ScorecardId::people), s.context,
                                           s.change);
    ASSERT_TRUE(done);
    EXPECT_EQ(statesOfNew(p, before), c.states);
    // Every kept draft is counted once, either as active or as later.
    EXPECT_EQ(done->active + done->later, c.kept);
  }
}

TEST(FinishGettingStarted, KeepsTheOrderGivenAsRanks) {
  Plan p = plan();
  Session s;
  finishGettingStarted(p, ScorecardId::healthy, {draft("First"), draft("Second"), draft("Third")}, s.context,
                       s.change);
  ASSERT_EQ(p.goals.size(), 3u);
  // On an empty scorecard nextRank gives 1, then 2, then 3 as each draft goes in.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(p.goals[i].rank, static_cast<double>(i + 1));
  EXPECT_EQ(p.goals[0].name, "First");
  EXPECT_EQ(p.goals[2].name, "Third");
}

TEST(FinishGettingStarted, TheFirstRunCompletesGettingStartedAndALaterFlowSaysItsScorecard) {
  Plan p = plan();
  Session s;
  const auto first = finishGettingStarted(p, ScorecardId::healthy, drafts(2), s.context, s.change);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->toast, "Your plan is ready");
  EXPECT_TRUE(p.profile.onboardingDone);
  EXPECT_EQ(p.profile.scorecardsSetUp, std::vector<ScorecardId>{ScorecardId::healthy});
  // The first run adds exactly one points entry. The second run, checked below, adds none.
  ASSERT_EQ(p.points.size(), 1u);
  EXPECT_EQ(p.points[0].reason, "Plan started");

  const auto second = finishGettingStarted(p, ScorecardId::money, drafts(1, ScorecardId::money), s.context, s.change);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->toast, "Money and Me is set up");
  EXPECT_EQ(p.profile.scorecardsSetUp, (std::vector<ScorecardId>{ScorecardId::healthy, ScorecardId::money}));
  EXPECT_EQ(p.points.size(), 1u);
}

TEST(FinishGettingStarted, RefusesWithoutChangingThePlan) {
  const struct {
    const char* name;
    bool onboardingDone;
    std::vector<ScorecardId> setUp;
    int kept;
    const char* problem;
  } cases[] = {
      {"nothing kept", false, {}, 0, "Keep at least one goal to continue."},
      {"finishing twice", true, {ScorecardId::healthy}, 2, "Healthy Me is already set up."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan p = plan();
    p.profile.onboardingDone = c.onboardingDone;
    p.profile.scorecardsSetUp = c.setUp;
    // A full copy, so equality shows the refusal changed nothing at all.
    const Plan before = p;
    EXPECT_EQ(finishProblem(p, ScorecardId::healthy, c.kept), c.problem);
    Session s;
    EXPECT_FALSE(finishGettingStarted(p, ScorecardId::healthy, drafts(c.kept), s.context, s.change));
    EXPECT_EQ(p, before);
  }
}

TEST(FinishGettingStarted, AFirstRunOnAPlanThatMarksItsScorecardStillFinishes) {
  // An imported plan may name the scorecard as set up before getting started
  // was ever completed; the first run must not be stuck on it.
  Plan p = plan();
  // The scorecard is listed as set up while onboardingDone is still false.
  p.profile.scorecardsSetUp = {ScorecardId::healthy};
  Session s;
  ASSERT_TRUE(finishGettingStarted(p, ScorecardId::healthy, drafts(1), s.context, s.change));
  EXPECT_EQ(p.goals.size(), 1u);
  EXPECT_EQ(p.profile.scorecardsSetUp, std::vector<ScorecardId>{ScorecardId::healthy});
}

}  // namespace
}  // namespace lumaro
