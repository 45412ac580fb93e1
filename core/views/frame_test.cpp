/*
 * Tests buildFrame with an empty score index. The first test checks the person's letter, shown
 * name and points text across several names and point lists. The second checks the waiting
 * proposal count and a scorecard renamed and recoloured by the plan.
 */
#include "views/frame.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

// buildFrame ignores the index and the date, so an empty index and a fixed date are enough.
FrameView frameOf(const Plan& plan) { return buildFrame(plan, ScoreIndex{}, "2026-12-16", {}); }

TEST(BuildFrame, ThePersonAtTheFootOfTheRail) {
  const struct {
    const char* name;
    std::vector<double> points;
    const char* letter;
    const char* shown;
    const char* pointsText;
  } cases[] = {
      {"sam", {1200, 51}, "S", "sam", "1,251 points"},
      {"  \xC3\xA9lodie", {}, "\xC3\x89", "\xC3\xA9lodie", "0 points"},
      {"", {1}, "M", "My plan", "1 points"},
      {"\xC2\xA0" "bob", {2.5}, "B", "bob", "2.5 points"},
  };
  // The cases cover a summed total (1200 and 51 give "1,251 points"), an empty name falling back
  // to "My plan" with letter M, and a fractional total shown as "2.5". They also cover names whose
  // leading bytes trimming removes. A total of 1 still reads "1 points".
  for (const auto& c : cases) {
    Plan plan;
    plan.profile.name = c.name;
    // Each amount becomes its own points record, and the person's total is their sum.
    for (double amount : c.points) plan.points.push_back({"p", "Check-in", amount, 0, {}});
    const FrameView frame = frameOf(plan);
    EXPECT_EQ(frame.person.letter, c.letter) << c.name;
    EXPECT_EQ(frame.person.name, c.shown) << c.name;
    EXPECT_EQ(frame.person.pointsText, c.pointsText) << c.name;
  }
}

TEST(BuildFrame, WaitingProposalsAndTheScorecardsAsThisPlanNamesThem) {
  Plan plan;
  Proposal waiting;
  Proposal decided;
  decided.state = ProposalState::approved;
  // Only undecided proposals count: two default proposals and one approved one give 2.
  plan.proposals = {waiting, decided, waiting};
  plan.scorecards.emplace();
  plan.scorecards->push_back({ScorecardId::people, ScorecardOverride{"Friends", "", {}, "plum", {}}});
  const FrameView frame = frameOf(plan);
  EXPECT_EQ(frame.waiting, 2);
  ASSERT_EQ(frame.scorecards.size(), 4u);
  EXPECT_EQ(frame.scorecards[1].card.name, "Friends");
  EXPECT_EQ(frame.scorecards[1].card.hue, "plum");
  // builtInHue keeps the shipped hue even though the override recolours the card.
  EXPECT_EQ(frame.scorecards[1].builtInHue, "berry");
  EXPECT_TRUE(frame.scorecards[1].card.custom);
  EXPECT_FALSE(frame.scorecards[0].card.custom);
}

}  // namespace
}  // namespace lumaro
