/*
 * Tests the ready-made goals page built from an empty or small plan, with a fixed reference day.
 * communityOf scores each plan and builds the view. The tests check scorecard order and headings,
 * the filter chips, the in-plan mark, toast wording under a renamed scorecard, and search.
 */
#include "views/community.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

const DateKey kToday = "2026-12-16";

// Scores the plan and builds the view; with no args, no scorecard is chosen and the query is
// empty.
CommunityView communityOf(const Plan& plan, CommunityArgs args = {}) {
  Scored scored(plan);
  return buildCommunity(scored.plan, scored.index, kToday, args);
}

std::vector<std::string> headings(const CommunityView& view) {
  std::vector<std::string> names;
  for (const CommunityGroup& group : view.groups) names.push_back(group.heading);
  return names;
}

TEST(Community, AllFourScorecardsInOrderUnderTheirNames) {
  const CommunityView view = communityOf(Plan{});
  EXPECT_EQ(headings(view), (std::vector<std::string>{"Healthy Me", "Me and People", "Money and Me", "A Better Me"}));
  // With no query, each of the four scorecards holds 14 library goals.
  for (const CommunityGroup& group : view.groups) EXPECT_EQ(group.goals.size(), 14u);
  const CommunityGoal& first = view.groups[0].goals[0];
  EXPECT_EQ(first.id, "h-move-4-days");
  EXPECT_EQ(first.name, "Get regular exercise");
  EXPECT_EQ(first.area, "My Body");
  EXPECT_EQ(first.hue, "sea");
  EXPECT_FALSE(first.target.empty());
  EXPECT_EQ(first.target.find(" by "), std::string::npos);  // never dated
  EXPECT_EQ(view.chips.size(), 5u);
  EXPECT_TRUE(view.chips[0].pressed);
  EXPECT_EQ(view.emptyTitle, "");
}

TEST(Community, OneScorecardChosen) {
  // money is the third scorecard, so its chip sits at index 3, after the "All" chip.
  const CommunityView view = communityOf(Plan{}, {ScorecardId::money, ""});
  ASSERT_EQ(view.groups.size(), 1u);
  EXPECT_EQ(view.groups[0].scorecardId, "money");
  EXPECT_EQ(view.groups[0].heading, "");  // the pressed chip already names it
  EXPECT_FALSE(view.chips[0].pressed);
  EXPECT_TRUE(view.chips[3].pressed);
  EXPECT_EQ(view.chips[3].label, "Money and Me");
}

TEST(Community, ALibraryGoalInThePlanIsMarked) {
  Plan plan;
  plan.goals = {goal("g1")};
  // Only the first library goal is linked from the plan, so only its card is marked.
  plan.goals[0].libraryId = "h-move-4-days";
  const CommunityView view = communityOf(plan);
  EXPECT_TRUE(view.groups[0].goals[0].inPlan);
  EXPECT_FALSE(view.groups[0].goals[1].inPlan);
  plan.goals.clear();
  // Once the plan goal is removed, the same card is no longer marked, so the mark comes from the
  // plan and not from the library.
  EXPECT_FALSE(communityOf(plan).groups[0].goals[0].inPlan);
}

TEST(Community, ToastsNameTheScorecardAsThePlanCallsIt) {
  Plan plan;
  // The override renames the healthy scorecard, and the chip, the heading and both toasts pick up
  // the new name.
  plan.scorecards = std::vector<std::pair<ScorecardId, ScorecardOverride>>{
      {ScorecardId::healthy, ScorecardOverride{"Body Me", "Am I well?", {"My Body"}, "sea", {}}}};
  const CommunityView view = communityOf(plan);
  EXPECT_EQ(view.chips[1].label, "Body Me");
  EXPECT_EQ(view.groups[0].heading, "Body Me");
  EXPECT_EQ(view.groups[0].goals[0].toast, "Added to Body Me");
  EXPECT_EQ(view.groups[0].goals[0].toastLater, "Added to Body Me, under Later (the six active goals are full)");
}

TEST(Community, SearchAndNothingLeft) {
  // The query in capitals still finds the goal, so matching ignores case.
  const CommunityView found = communityOf(Plan{}, {std::nullopt, "EXERCISE"});
  ASSERT_FALSE(found.groups.empty());
  EXPECT_EQ(found.groups[0].goals[0].name, "Get regular exercise");
  // A query that matches nothing within one scorecard leaves no group and brings up the empty
  // texts.
  const CommunityView none = communityOf(Plan{}, {ScorecardId::people, "no such words here"});
  EXPECT_TRUE(none.groups.empty());
  EXPECT_EQ(none.emptyTitle, "Nothing offered yet");
  EXPECT_EQ(none.emptyText, "Goals other people offer appear here once they are approved.");
}

}  // namespace
}  // namespace lumaro
