/*
 * Tests the form check's two rules over a table of typed values. Also tests the form view for
 * adding, editing and a vanished Me Do, plus the no-goal hint and the business-term suffix.
 */
#include "views/me_do_form.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

constexpr const char* kToday = "2026-12-16";

// Dates compare as text, so an empty start or due skips the order rule and equal days pass.
// 2026-12-31 before 2027-01-01 holds because YYYY-MM-DD text sorts like the dates.
TEST(MeDoFormCheck, ItemAndDatesInOrder) {
  using O = std::optional<std::string>;
  const O blank = "Say what needs doing, then save.";
  const O early = "The due date is before the start date. Move one of them, then save.";
  const struct {
    const char* item;
    const char* start;
    const char* due;
    O itemProblem, dueProblem;
  } cases[] = {
      {"Order the crib", "", "", {}, {}},
      {"  \t ", "", "", blank, {}},
      {"", "2026-12-20", "2026-12-19", blank, early},
      {"x", "2026-12-20", "2026-12-20", {}, {}},
      {"x", "2026-12-20", "", {}, {}},
      {"x", "", "2026-01-01", {}, {}},
      {"x", "2026-12-31", "2027-01-01", {}, {}},
  };
  for (const auto& c : cases) {
    const MeDoFormCheck check = checkMeDoForm(c.item, c.start, c.due);
    EXPECT_EQ(check.item, c.itemProblem) << c.item << c.start << c.due;
    EXPECT_EQ(check.due, c.dueProblem) << c.item << c.start << c.due;
  }
}

TEST(MeDoForm, NewOrEditedWithTheGoalsItMayTie) {
  Plan plan;
  // The done goal "old" must stay out of the groups, leaving two: one holding h1 and one for the
  // money goals. In that group m1 comes before m2 because rank 1 comes before rank 2, whatever the
  // listing order.
  plan.goals = {goal("m2", ScorecardId::money, 2), goal("h1"), goal("m1", ScorecardId::money, 1),
                goal("old", ScorecardId::people, 1, GoalState::done)};
  MeDo d;
  d.id = "d1";
  d.item = "Call the bank";
  d.due = "2026-12-20";
  d.priority = 8;
  d.goalId = "old";
  d.scorecards = {ScorecardId::people};
  plan.meDos = {d};
  Scored s(plan);

  const MeDoFormView fresh = buildMeDoForm(s.plan, s.index, kToday, {});
  EXPECT_FALSE(fresh.editing);
  EXPECT_EQ(fresh.title, "Add a Me Do");
  EXPECT_EQ(fresh.fields.priority, 5);
  EXPECT_FALSE(fresh.inactiveGoal);
  ASSERT_EQ(fresh.goalGroups.size(), 2u);
  EXPECT_EQ(fresh.goalGroups[0].name, "Healthy Me");
  ASSERT_EQ(fresh.goalGroups[1].goals.size(), 2u);
  EXPECT_EQ(fresh.goalGroups[1].goals[0].goalId, "m1");  // rank order
  EXPECT_FALSE(fresh.noGoals);
  EXPECT_FALSE(fresh.scorecardTerm);

  // Editing d1 copies its fields, so its unset start shows as empty text and its done goal returns
  // as the inactive goal.
  const MeDoFormView edit = buildMeDoForm(s.plan, s.index, kToday, {"d1"});
  EXPECT_TRUE(edit.editing);
  EXPECT_EQ(edit.title, "Edit Me Do");
  EXPECT_EQ(edit.fields.item, "Call the bank");
  EXPECT_EQ(edit.fields.due, "2026-12-20");
  EXPECT_EQ(edit.fields.start, "");
  EXPECT_EQ(edit.fields.priority, 8);
  EXPECT_EQ(edit.fields.goalId, "old");
  ASSERT_TRUE(edit.inactiveGoal);
  EXPECT_EQ(edit.inactiveGoal->goalId, "old");

  // A Me Do removed while its form was open: the form adds a new one.
  EXPECT_FALSE(buildMeDoForm(s.plan, s.index, kToday, {"gone"}).editing);
}

TEST(MeDoForm, HintsWithoutGoalsAndNamesTheBusinessTerm) {
  Plan plan;
  // The only goal is set for later, so no group forms and the hint appears. With business terms
  // on, the scorecard term carries its business word in parentheses.
  plan.goals = {goal("later", ScorecardId::healthy, 1, GoalState::later)};
  plan.settings.businessTerms = true;
  Scored s(plan);
  const MeDoFormView view = buildMeDoForm(s.plan, s.index, kToday, {});
  EXPECT_TRUE(view.goalGroups.empty());
  EXPECT_EQ(view.noGoals, "You have no active goals yet. A Me Do can stand on its own.");
  EXPECT_EQ(view.scorecardTerm, " (Perspective)");
}

}  // namespace
}  // namespace lumaro
