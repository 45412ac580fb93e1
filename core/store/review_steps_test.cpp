/*
 * Tests the review steps on small fixture plans. takeVitalFew is run on a three-step vital-few
 * batch taken whole, in part or not at all. A partial take is then completed by the remaining
 * steps, and steps are still added when no proposal exists. The file also checks the Me Do toast
 * wording, finishReview answering a weekly review proposal while scoring the week once across two
 * calls, and finishGoal scoring a finished goal once.
 */
#include "store/review_steps.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// One addMeDo change in canonical text for the given item, with the same scorecard, goal and
// priority as the batch entries in vitalPlan.
std::string step(const char* item) {
  return change(std::string(R"({"type":"addMeDo","item":")") + item +
                R"(","scorecards":["healthy"],"goalId":"g","priority":8})");
}

// Goal g, plus one waiting vitalFew proposal whose only option batches three addMeDo changes A, B
// and C; its addMeDo count is therefore 3.
Plan vitalPlan() {
  Plan p = plan();
  p.goals = {goal("g")};
  Proposal vital = proposal("v", {R"({"type":"batch","changes":[)"
                                   R"({"type":"addMeDo","item":"A","scorecards":["healthy"],"goalId":"g","priority":8},)"
                                   R"({"type":"addMeDo","item":"B","scorecards":["healthy"],"goalId":"g","priority":8},)"
                                   R"({"type":"addMeDo","item":"C","scorecards":["healthy"],"goalId":"g","priority":8}]})"});
  vital.kind = ProposalKind::vitalFew;
  p.proposals = {vital};
  return p;
}

TEST(TakeVitalFew, WholeWhenEveryStepIsTakenElseInPart) {
  const struct {
    const char* name;
    std::vector<std::string> steps;
    int of;
    int added;
    ProposalState state;
    // The partial record's added count when the proposal keeps one, and nullopt when it does not.
    std::optional<double> partAdded;
  } cases[] = {
      {"every step", {step("A"), step("B"), step("C")}, 3, 3, ProposalState::approved, std::nullopt},
      {"two of three", {step("A"), step("C")}, 3, 2, ProposalState::approved, 2},
      {"none ticked", {}, 3, 0, ProposalState::waiting, std::nullopt},
  };
  // Each case starts from a fresh plan and session. "two of three" falls through to adding steps
  // and settles as 2 of 3. "none ticked" adds nothing, so no settle happens and the proposal stays
  // waiting.
  for (const auto& c : cases) {
    Plan p = vitalPlan();
    Session s;
    EXPECT_EQ(takeVitalFew(p, "v", c.steps, c.of, s.context, s.change), c.added) << c.name;
    EXPECT_EQ(p.meDos.size(), static_cast<std::size_t>(c.added)) << c.name;
    EXPECT_EQ(p.proposals[0].state, c.state) << c.name;
    EXPECT_EQ(p.proposals[0].partial ? std::optional<double>(p.proposals[0].partial->added) : std::nullopt,
              c.partAdded)
        << c.name;
    // The total stays 3, the number passed in, because std::max(3, 2) is 3.
    if (c.partAdded) EXPECT_EQ(p.proposals[0].partial->of, 3) << c.name;
  }
}

TEST(TakeVitalFew, TheRestOfAPartlyTakenBatchCompletesIt) {
  Plan p = vitalPlan();
  Session s;
  // One step of three: the proposal is settled as partial with 1 of 3.
  takeVitalFew(p, "v", {step("A")}, 3, s.context, s.change);
  ASSERT_TRUE(p.proposals[0].partial);
  // B and C are the two left that are not Me Dos yet.
  EXPECT_EQ(takeVitalFew(p, "v", {step("B"), step("C")}, 2, s.context, s.change), 2);
  // Once the taken steps reach the batch's total, the partial record is expected to be gone.
  EXPECT_FALSE(p.proposals[0].partial);
  EXPECT_EQ(p.proposals[0].state, ProposalState::approved);
}

TEST(TakeVitalFew, WithoutAProposalTheStepsAreStillAdded) {
  Plan p = vitalPlan();
  p.proposals.clear();
  Session s;
  // Both steps are item A; the second is turned down by applyChange, so 1 is returned for two
  // steps passed.
  EXPECT_EQ(takeVitalFew(p, std::nullopt, {step("A"), step("A")}, 2, s.context, s.change), 1)
      << "a second open Me Do of one item is not added";
  EXPECT_EQ(addedMeDosToast(1), "Added 1 Me Do");
  EXPECT_EQ(addedMeDosToast(3), "Added 3 Me Dos");
}

TEST(FinishReview, AnswersTheReviewProposalAndCountsTheWeekOnce) {
  Plan p = plan();
  // The option is a single open change, not a batch; finishReview approves the first option of any
  // waiting weekly review, whatever that option holds.
  Proposal review = proposal("r", {R"({"type":"open","route":"review"})"});
  review.kind = ProposalKind::weeklyReview;
  p.proposals = {review};
  const std::size_t points = p.points.size();
  Session s;
  // Called twice for the same week: on the second call the proposal is already approved, and the
  // week must still be recorded and scored only once.
  finishReview(p, "2025-12-15", s.context, s.change);
  finishReview(p, "2025-12-15", s.context, s.change);
  EXPECT_EQ(p.proposals[0].state, ProposalState::approved);
  EXPECT_EQ(p.reviewsDone, std::vector<WeekKey>{"2025-12-15"});
  ASSERT_EQ(p.points.size(), points + 1);
  // Ten points are what completing a week gives, added as a single entry.
  EXPECT_EQ(p.points.back().amount, 10);
}

TEST(FinishGoal, MarksAnActiveGoalDoneWithTwentyFivePointsOnce) {
  Plan p = plan();
  p.goals = {goal("g")};
  const std::size_t points = p.points.size();
  Session s;
  EXPECT_TRUE(finishGoal(p, "g", s.context, s.change));
  // The goal is done rather than active by now, so the second call is refused and no second 25
  // points are added.
  EXPECT_FALSE(finishGoal(p, "g", s.context, s.change)) << "a goal already done";
  // An unknown id is refused in the same way, with nothing changed.
  EXPECT_FALSE(finishGoal(p, "nope", s.context, s.change));
  EXPECT_EQ(p.goals[0].state, GoalState::done);
  ASSERT_EQ(p.points.size(), points + 1);
  EXPECT_EQ(p.points.back().amount, 25);
  EXPECT_EQ(p.points.back().reason, "Goal finished");
}

}  // namespace
}  // namespace lumaro
