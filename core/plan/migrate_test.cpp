/*
 * Builds plans with chosen reflection answers, goal lines and personality answers, runs
 * migratePlan and checks both the plan and the returned flag. The cases cover a plan with nothing
 * to do, each step alone, an existing goal line winning, goalLines being created, and a second
 * pass doing nothing.
 */
#include "plan/migrate.h"

#include <gtest/gtest.h>

#include "plan/plan_facts.h"

namespace lumaro {
namespace {

// Every plan starts from emptyPlan with the same fixed argument, so plans differ only in the three
// fields set here.
Plan planWith(OrderedMap<Answer> reflection, std::optional<OrderedMap<std::string>> goalLines,
              OrderedMap<double> personality) {
  Plan plan = emptyPlan(1767258000000);
  plan.reflection = std::move(reflection);
  plan.goalLines = std::move(goalLines);
  plan.personality = std::move(personality);
  return plan;
}

TEST(MigratePlan, LeavesAnUpToDatePlanUntouched) {
  for (const Plan& original : {
           // Near misses: "short-5", "long-0" and "xp-1" look like migrated keys but are not.
           emptyPlan(1767258000000),
           planWith({{"values-1", "Calm"}, {"short-5", "not a goal line"}, {"long-0", 2.0}},
                    std::nullopt, {{"o-open", 4}, {"xp-1", 2}}),
       }) {
    Plan plan = original;
    EXPECT_FALSE(migratePlan(plan));
    EXPECT_EQ(plan, original);
    // Checks that an absent goalLines stays absent, which plain equality alone might not show.
    EXPECT_EQ(plan.goalLines.has_value(), original.goalLines.has_value());
  }
}

TEST(MigratePlan, DropsRetiredPersonalityAnswers) {
  Plan plan = planWith({}, OrderedMap<std::string>{},
                       {{"p-1", 3}, {"o-open", 4}, {"p-calm", 1}, {"e-p-1", 2}});
  EXPECT_TRUE(migratePlan(plan));
  EXPECT_EQ(plan.personality, (OrderedMap<double>{{"o-open", 4}, {"e-p-1", 2}}));
}

TEST(MigratePlan, MovesGoalLinesOutOfTheReflectionAnswers) {
  Plan plan = planWith(
      {{"values-1", "Calm"}, {"long-2", "Own a small home"}, {"short-1", 3.0}, {"short-4", "Swim"}},
      std::nullopt, {});
  EXPECT_TRUE(migratePlan(plan));
  EXPECT_EQ(plan.reflection, (OrderedMap<Answer>{{"values-1", "Calm"}}));
  // A number is not a goal line: it is dropped, not moved.
  EXPECT_EQ(plan.goalLines,
            (OrderedMap<std::string>{{"long-2", "Own a small home"}, {"short-4", "Swim"}}));
}

TEST(MigratePlan, KeepsAGoalLineAlreadyWritten) {
  Plan plan =
      planWith({{"long-2", "Old answer"}}, OrderedMap<std::string>{{"long-2", "New line"}}, {});
  EXPECT_TRUE(migratePlan(plan));
  EXPECT_TRUE(plan.reflection.empty());
  EXPECT_EQ(plan.goalLines, (OrderedMap<std::string>{{"long-2", "New line"}}));
}

TEST(MigratePlan, CreatesGoalLinesWhenAGoalLineAnswerIsFound) {
  // A number under a goal-line key still brings goalLines into being, left empty.
  Plan plan = planWith({{"short-2", 5.0}}, std::nullopt, {});
  EXPECT_TRUE(migratePlan(plan));
  EXPECT_TRUE(plan.reflection.empty());
  EXPECT_EQ(plan.goalLines, OrderedMap<std::string>{});
}

TEST(MigratePlan, DoesBothStepsAndIsDoneAfterOnePass) {
  Plan plan = planWith({{"long-1", "Travel"}}, std::nullopt, {{"p-2", 1}});
  EXPECT_TRUE(migratePlan(plan));
  EXPECT_TRUE(plan.personality.empty());
  EXPECT_EQ(plan.goalLines, (OrderedMap<std::string>{{"long-1", "Travel"}}));
  // After one pass nothing matches any more, so a second run returns false.
  EXPECT_FALSE(migratePlan(plan));
}

}  // namespace
}  // namespace lumaro
