/*
 * Tests the New goal page builder and the measure dialog builder against a fixed today. Most cards
 * start from readyCard, which has nothing missing, and then have one field blanked or changed.
 * Each test checks one part of the view: the problem count, the saved draft, the end date and
 * lengths, measure titles, examples, the Later notice or the SMART score. The dialog tests use
 * DialogPlan's two goals with two measures each to cover adding, measures that must stay, target
 * change hints and unknown ids.
 */
#include "views/new_goal.h"

#include <gtest/gtest.h>

#include "views/measure_dialog.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// A fixed today keeps end dates exact: ten weeks later, 2026-12-16 plus 70 days, is 2027-02-24.
constexpr const char* kToday = "2026-12-16";

MeasureDraft filled(std::string key, MeasureRole role = MeasureRole::doing, std::string label = "Days I walked") {
  MeasureDraft d = newMeasureDraft(std::move(key), MeasureKind::howOften, role);
  d.label = std::move(label);
  d.target = "4";
  return d;
}

// A card with no problems. The name has spaces around it so trimming shows in the draft, and why
// is empty and the first action blank, which proves neither of them counts as missing.
GoalCard readyCard() {
  GoalCard card = freshGoalCard(Plan{}, ScorecardId::healthy);
  card.name = "  Walk more ";
  card.want = "Walk four days a week";
  card.why = "";
  card.measures = {filled("mf0")};
  card.firstAction = "  ";
  return card;
}

// Scored is given a copy of the plan and supplies both the plan and the score index the builder
// reads.
NewGoalView build(const Plan& plan, const GoalCard& card, std::optional<ScorecardId> route = std::nullopt) {
  Scored scored{Plan(plan)};
  return buildNewGoal(scored.plan, scored.index, kToday, {card, route});
}

// A fresh card takes the scorecard's first area: the built-in list's first without an override,
// and the override's own first area when the plan has one.
TEST(NewGoal, AFreshCardStartsInTheScorecardsFirstAreaWithOneHowOftenMeasure) {
  EXPECT_EQ(freshGoalCard(Plan{}, ScorecardId::money).area, "Earn");
  Plan plan;
  ScorecardOverride own;
  own.areas = {"Side work", "Bills"};
  plan.scorecards = {{{ScorecardId::money, own}}};
  const GoalCard card = freshGoalCard(plan, ScorecardId::money);
  EXPECT_EQ(card.area, "Side work");
  EXPECT_EQ(card.weeks, 12);
  EXPECT_EQ(card.rhythm, Rhythm::twiceWeekly);
  ASSERT_EQ(card.measures.size(), 1u);
  EXPECT_EQ(card.measures[0].key, "mf0");
  EXPECT_EQ(card.measures[0].kind, MeasureKind::howOften);
  EXPECT_EQ(card.measures[0].unit, "days");
}

TEST(NewGoal, CountsOneForTheNameOneForTheListAndEachFieldProblem) {
  struct Case {
    const char* what;
    GoalCard card;
    int count;
    std::string line;
    bool nameProblem;
    std::optional<std::string> listProblem;
  };
  GoalCard fresh = freshGoalCard(Plan{}, ScorecardId::healthy);
  // Each variant breaks exactly one rule: no ways to know at all, only a getting measure so there
  // is nothing to do, or a name of spaces that trims to empty.
  GoalCard noMeasures = readyCard();
  noMeasures.measures.clear();
  GoalCard onlyGet = readyCard();
  onlyGet.measures = {filled("mf0", MeasureRole::getting)};
  GoalCard unnamed = readyCard();
  unnamed.name = "   ";
  const Case cases[] = {
      // The name, and the first measure's label and target.
      {"a fresh card", fresh, 3, "3 things above still need filling in.", true, std::nullopt},
      {"a ready card", readyCard(), 0, "", false, std::nullopt},
      {"a blank name", unnamed, 1, "One thing above still needs filling in.", true, std::nullopt},
      {"no way to know", noMeasures, 1, "One thing above still needs filling in.", false,
       "Add at least one way to know, with a target."},
      {"nothing to do", onlyGet, 1, "One thing above still needs filling in.", false,
       "Make at least one of these a What I do, so there is always something you can act on this week."},
  };
  // Every case also checks that a draft exists exactly when the count is zero.
  for (const Case& c : cases) {
    const NewGoalView view = build(Plan{}, c.card);
    EXPECT_EQ(view.problemCount, c.count) << c.what;
    EXPECT_EQ(view.problemsLine, c.line) << c.what;
    EXPECT_EQ(view.nameProblem.has_value(), c.nameProblem) << c.what;
    EXPECT_EQ(view.listProblem, c.listProblem) << c.what;
    EXPECT_EQ(view.draft.has_value(), c.count == 0) << c.what;
  }
}

// The saved draft trims the name and drops a whitespace-only first action. It keeps alsoIn and
// libraryId, and turns the target text "4" into the number 4.
TEST(NewGoal, TheDraftToSaveIsTrimmedAndItsMeasuresConverted) {
  GoalCard card = readyCard();
  card.alsoIn = {ScorecardId::people};
  card.libraryId = "h-move-4-days";
  const NewGoalView view = build(Plan{}, card);
  ASSERT_TRUE(view.draft);
  EXPECT_EQ(view.draft->name, "Walk more");
  EXPECT_EQ(view.draft->alsoIn, std::vector<ScorecardId>{ScorecardId::people});
  EXPECT_FALSE(view.draft->firstAction);  // blank: none
  EXPECT_EQ(view.draft->libraryId, std::optional<std::string>("h-move-4-days"));
  ASSERT_EQ(view.draft->measures.size(), 1u);
  EXPECT_EQ(view.draft->measures[0].target, 4);
  EXPECT_EQ(view.draft->measures[0].label, "Days I walked");
}

// Ten is not one of the offered lengths, so it is added in sorted place with its own label, "10
// weeks". At twelve weeks the list is one shorter, which shows 12 is already offered.
TEST(NewGoal, EndsTodayPlusSevenTimesTheWeeksAndOffersTheCardsOwnLength) {
  GoalCard card = readyCard();
  card.weeks = 10;
  const NewGoalView view = build(Plan{}, card);
  EXPECT_EQ(view.endDate, "2027-02-24");
  EXPECT_EQ(view.endLabel, "Feb 24");
  std::vector<double> weeks;
  for (const CardLength& length : view.lengths) weeks.push_back(length.weeks);
  EXPECT_TRUE(std::is_sorted(weeks.begin(), weeks.end()));
  const auto ten = std::find_if(view.lengths.begin(), view.lengths.end(), [](const CardLength& l) { return l.weeks == 10; });
  ASSERT_NE(ten, view.lengths.end());
  EXPECT_EQ(ten->label, "10 weeks");

  card.weeks = 12;
  EXPECT_EQ(build(Plan{}, card).lengths.size(), weeks.size() - 1);
}

// An unlabelled second measure is titled by its position, "Way to know 2", and not by its key mf4.
// A How it feels draft starts its form at face 4.
TEST(NewGoal, TitlesEachMeasureByItsLabelOrItsPlace) {
  GoalCard card = readyCard();
  card.measures.push_back(newMeasureDraft("mf4", MeasureKind::howItFeels, MeasureRole::getting));
  const NewGoalView view = build(Plan{}, card);
  ASSERT_EQ(view.measures.size(), 2u);
  EXPECT_EQ(view.measures[0].title, "Days I walked");
  EXPECT_EQ(view.measures[0].form.readsAs, std::optional<std::string>("4 days per week"));
  EXPECT_EQ(view.measures[1].title, "Way to know 2");
  EXPECT_EQ(view.measures[1].key, "mf4");
  EXPECT_EQ(view.measures[1].form.face, std::optional<int>(4));
}

// With no route the card's own scorecard, healthy, picks the examples, and a route's scorecard
// replaces it.
TEST(NewGoal, ExamplesFollowTheRoutesScorecardElseTheCards) {
  GoalCard card = readyCard();
  EXPECT_EQ(build(Plan{}, card).examples.front(), "Walk 10,000 steps a day");
  EXPECT_EQ(build(Plan{}, card, ScorecardId::money).examples.front(), "Save 50 dollars every week");
}

// Six healthy goals fill that scorecard, so a seventh goes to Later; the people goal does not
// count toward the six. Moving one healthy goal to Later leaves five active, and the notice goes
// away.
TEST(NewGoal, ASeventhActiveGoalOfTheScorecardIsSavedToLater) {
  Plan plan;
  for (int i = 0; i < 6; ++i) plan.goals.push_back(goal("h" + std::to_string(i), ScorecardId::healthy, i + 1));
  plan.goals.push_back(goal("p0", ScorecardId::people));
  const NewGoalView full = build(plan, readyCard());
  EXPECT_EQ(full.laterNotice,
            std::optional<std::string>("Six goals are already active in Healthy Me, so this one will be saved to Later."));
  EXPECT_EQ(full.laterToast, "Saved to Later. Six goals are already active in Healthy Me.");

  plan.goals[0].state = GoalState::later;
  EXPECT_FALSE(build(plan, readyCard()).laterNotice);
}

// A fresh card scores 1 on the SMART report and a ready one at least 3. A ready card is offered
// between one and three first steps.
TEST(NewGoal, TheSmartReportAndIdeasFollowTheCard) {
  const NewGoalView fresh = build(Plan{}, freshGoalCard(Plan{}, ScorecardId::healthy));
  EXPECT_EQ(fresh.smart.score, 1);
  const NewGoalView ready = build(Plan{}, readyCard());
  EXPECT_GE(ready.smart.score, 3);
  EXPECT_FALSE(ready.ideas.empty());
  EXPECT_LE(ready.ideas.size(), 3u);
}

// ---------------------------------------------------------------- the measure dialog

struct DialogPlan {
  Plan plan;
  DialogPlan() {
    plan.goals = {goal("g1"), goal("g2")};
    plan.measures = {measure("m1", "g1"), measure("m2", "g1", MeasureKind::howItFeels, 80), measure("m3", "g2"),
                     measure("m4", "g2", MeasureKind::doneOrNot, 1)};
    plan.measures[1].role = MeasureRole::getting;
    plan.measures[3].role = MeasureRole::doing;
  }
};

// Without a measure id the dialog adds a new way to know; with one it edits that measure.
MeasureDialogBuild dialog(const Plan& plan, std::string goalId, std::optional<std::string> measureId) {
  Scored scored{Plan(plan)};
  return buildMeasureDialog(scored.plan, scored.index, kToday, {std::move(goalId), std::move(measureId)});
}

// Adding to g1 starts from a How it feels result in the getting role, and leaves the kind free to
// change.
TEST(MeasureDialog, AddingStartsFromAFeelingResult) {
  const MeasureDialogBuild built = dialog(DialogPlan().plan, "g1", std::nullopt);
  ASSERT_TRUE(built.view);
  EXPECT_TRUE(built.view->adding);
  EXPECT_EQ(built.view->title, "Add another way to know");
  EXPECT_EQ(built.view->draft.kind, MeasureKind::howItFeels);
  EXPECT_EQ(built.view->draft.role, MeasureRole::getting);
  EXPECT_EQ(built.view->saveLabel, "Add to goal");
  EXPECT_EQ(built.view->endDate, "2027-03-01");
  EXPECT_FALSE(built.view->lockKind);
}

TEST(MeasureDialog, SaysWhenAMeasureMustStay) {
  Plan single = DialogPlan().plan;
  single.measures.erase(single.measures.begin() + 1);  // g1 keeps m1 only
  struct Case {
    const char* what;
    const Plan& plan;
    const char* goalId;
    const char* measureId;
    std::optional<std::string> keepReason;
  };
  const DialogPlan two;
  const Case cases[] = {
      {"the only measure", single, "g1", "m1",
       "A goal needs at least one way to know how it is going, so this one stays."},
      {"the only What I do", two.plan, "g1", "m1",
       "This is the only What I do on this goal. Add another before removing it, so there is always something you "
       "can act on."},
      {"a result beside the effort", two.plan, "g1", "m2", std::nullopt},
      {"one of two What I do", two.plan, "g2", "m3", std::nullopt},
  };
  for (const Case& c : cases) {
    const MeasureDialogBuild built = dialog(c.plan, c.goalId, std::string(c.measureId));
    ASSERT_TRUE(built.view) << c.what;
    EXPECT_EQ(built.view->keepReason, c.keepReason) << c.what;
    EXPECT_EQ(built.view->removable, !c.keepReason) << c.what;
    EXPECT_TRUE(built.view->lockKind) << c.what;
    EXPECT_EQ(built.view->title, "Edit how I'll know") << c.what;
  }
}

// m3 is How often with target 4, so changing it warns about past weeks; m4 is Done or not and gets
// no hint.
TEST(MeasureDialog, ChangingATargetWarnsThatPastWeeksMoveExceptForAOneTimeThing) {
  const DialogPlan p;
  const MeasureDialogBuild often = dialog(p.plan, "g2", std::string("m3"));
  ASSERT_TRUE(often.view);
  EXPECT_EQ(often.view->sub, "Measure m3");
  EXPECT_EQ(often.view->draft.target, "4");
  EXPECT_TRUE(often.view->changeHint);
  const MeasureDialogBuild done = dialog(p.plan, "g2", std::string("m4"));
  ASSERT_TRUE(done.view);
  EXPECT_FALSE(done.view->changeHint);
}

// An unknown goal, and a measure that belongs to another goal, each give an error naming the id.
TEST(MeasureDialog, RefusesAGoalOrMeasureThePlanDoesNotHave) {
  const DialogPlan p;
  EXPECT_EQ(dialog(p.plan, "nope", std::nullopt).error, "The plan has no goal with the id nope.");
  EXPECT_EQ(dialog(p.plan, "g1", std::string("m3")).error, "The goal has no measure with the id m3.");
}

}  // namespace
}  // namespace lumaro
