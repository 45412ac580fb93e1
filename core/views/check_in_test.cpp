/*
 * Tests the check-in dialog builders against one shared plan, with a fixed reference day.
 * dialogPlan sets up two active goals, one goal starting the next week and one in Later, with
 * measures of every kind and a few check-ins. Each test wraps the plan in Scored to get the plan
 * and its index. The list test checks which ids are due, and the row tests check day clamping,
 * grouping and what each row says for each kind.
 */
#include "views/check_in.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// Every date below is counted from this day: Dec 15 reads "yesterday", Dec 13 falls in an earlier
// week, and Dec 21 is after it.
constexpr const char* kToday = "2026-12-16";  // a Wednesday

// Two active goals, one starting next week, and a goal in Later.
Plan dialogPlan() {
  Plan plan;
  plan.goals = {goal("walk", ScorecardId::healthy, 1), goal("call", ScorecardId::people, 1),
                goal("late", ScorecardId::healthy, 2, GoalState::active, "2026-12-21"),
                goal("read", ScorecardId::better, 1, GoalState::later)};
  plan.measures = {measure("m-call", "call"),
                   measure("m-walk", "walk", MeasureKind::howMuch, 10000, Period::day, "steps"),
                   measure("m-save", "walk", MeasureKind::howMuch, 100, Period::week, "dollars"),
                   measure("m-weight", "walk", MeasureKind::moveNumber, 80, Period::week, "kg"),
                   measure("m-pass", "call", MeasureKind::doneOrNot, 1),
                   measure("m-run", "late"),
                   measure("m-read", "read")};
  // plan.measures[3] is m-weight, and a start of 90 gives the "From 90 to 80 kg" phrase checked
  // below.
  plan.measures[3].start = 90;
  // The two m-walk check-ins on Dec 15 sum to the 3,500 day total, and the reading of 86 on Dec 1
  // is m-weight's latest.
  plan.checkIns = {checkIn("m-walk", "2026-12-15", 3000), checkIn("m-walk", "2026-12-15", 500),
                   checkIn("m-weight", "2026-12-01", 86)};
  return plan;
}


TEST(BuildCheckInList, WhichMeasuresTheDialogShows) {
  Scored plan(dialogPlan());
  Plan allDone = dialogPlan();
  // Checks in today every measure of the two started goals, so none of them is due; m-run and
  // m-read get no check-in.
  for (const char* id : {"m-call", "m-walk", "m-save", "m-weight", "m-pass"})
    allDone.checkIns.push_back(checkIn(id, kToday, 1));
  Scored done(std::move(allDone));
  Scored empty{Plan{}};
  const struct {
    const char* name;
    const Scored& plan;
    CheckInListArgs args;
    CheckInList list;
  } cases[] = {
      // Active goals in order (healthy before people). Not due: a weekly measure
      // checked in this week, a one-time thing, a goal not yet started.
      {"due", plan, {}, {"all", "ready", {"m-save", "m-weight", "m-call"}}},
      {"one measure", plan, {"m-read", false}, {"single", "ready", {"m-read"}}},
      {"a measure gone", plan, {"m-gone", false}, {"single", "gone", {}}},
      {"nothing due", done, {}, {"all", "nothingDue", {}}},
      {"anyway", done, {std::nullopt, true},
       {"all", "anyway", {"m-walk", "m-save", "m-weight", "m-run", "m-call", "m-pass"}}},
      {"no goals", empty, {std::nullopt, true}, {"all", "noGoals", {}}},
  };
  for (const auto& c : cases) {
    // c.plan is a Scored, so c.plan.plan is its plan and c.plan.index the index built from it.
    const CheckInList list = buildCheckInList(c.plan.plan, c.plan.index, kToday, c.args);
    // Mode, state and ids are compared separately, and each case's name goes into the failure
    // message.
    EXPECT_EQ(list.mode, c.list.mode) << c.name;
    EXPECT_EQ(list.state, c.list.state) << c.name;
    EXPECT_EQ(list.measureIds, c.list.measureIds) << c.name;
  }
}

// The walk goal's start of Oct 5 is the earliest day whenever m-walk is shown. m-run alone only
// starts after today, so it leaves today as the earliest.
TEST(BuildCheckInRows, TheChosenDayMovesIntoRange) {
  Scored plan(dialogPlan());
  const struct {
    std::vector<std::string> measures;
    std::optional<DateKey> day;
    const char* earliest;
    const char* key;
    const char* phrase;
    std::optional<std::string> savedEarlier;
  } cases[] = {
      {{"m-walk"}, std::nullopt, "2026-10-05", kToday, "today", std::nullopt},
      {{"m-walk"}, "2026-12-15", "2026-10-05", "2026-12-15", "yesterday", std::nullopt},
      {{"m-walk"}, "2027-01-01", "2026-10-05", kToday, "today", std::nullopt},  // no later than today
      {{"m-walk", "m-run"}, "2020-01-01", "2026-10-05", "2026-10-05", "on Oct 5", "Saved for Oct 5, in an earlier week"},
      {{"m-walk"}, "2026-12-13", "2026-10-05", "2026-12-13", "on Dec 13", "Saved for Dec 13, in an earlier week"},
      // Every goal shown starts later: today is the earliest day.
      {{"m-run"}, "2026-12-01", kToday, kToday, "today", std::nullopt},
  };
  for (const auto& c : cases) {
    // The failure message shows the requested day, or "none" when the day is absent.
    const CheckInRows rows = buildCheckInRows(plan.plan, plan.index, kToday, {c.measures, c.day});
    EXPECT_EQ(rows.earliest, c.earliest) << c.day.value_or("none");
    EXPECT_EQ(rows.day.key, c.key) << c.day.value_or("none");
    EXPECT_EQ(rows.day.phrase, c.phrase) << c.day.value_or("none");
    EXPECT_EQ(rows.day.savedEarlier, c.savedEarlier) << c.day.value_or("none");
  }
}

TEST(BuildCheckInRows, GroupsByGoalInTheOrderGivenLeavingGoneMeasuresOut) {
  Scored plan(dialogPlan());
  // m-call comes first, so the call goal's group leads and m-pass joins it after m-call; m-gone is
  // dropped.
  const CheckInRows rows = buildCheckInRows(plan.plan, plan.index, kToday, {{"m-call", "m-walk", "m-gone", "m-pass"}, {}});
  EXPECT_EQ(rows.heading, "Wednesday, Dec 16");
  ASSERT_EQ(rows.groups.size(), 2u);
  EXPECT_EQ(rows.groups[0].goalId, "call");
  EXPECT_EQ(rows.groups[0].scorecardName, "Me and People");
  ASSERT_EQ(rows.groups[0].rows.size(), 2u);
  EXPECT_EQ(rows.groups[0].rows[1].measureId, "m-pass");
  EXPECT_EQ(rows.groups[1].goalId, "walk");
  ASSERT_EQ(rows.faces.size(), 5u);
  EXPECT_EQ(rows.faces[0].word, "Rough");
  EXPECT_EQ(rows.faces[4].value, 100);
}

// Finds a row by measure id across all groups and throws when there is none, so a missing row
// fails the test instead of returning a reference to nothing.
const CheckInRow& rowFor(const CheckInRows& rows, const std::string& id) {
  for (const CheckInGroup& group : rows.groups)
    for (const CheckInRow& row : group.rows)
      if (row.measureId == id) return row;
  throw std::logic_error("no row " + id);
}

TEST(BuildCheckInRows, WhatEachRowSaysByKind) {
  Scored plan(dialogPlan());
  // Builds rows for the same five measures on any given day, so checks can compare one day with
  // another.
  const auto rowsOn = [&](const char* day) {
    return buildCheckInRows(plan.plan, plan.index, kToday,
                            {{"m-walk", "m-save", "m-weight", "m-pass", "m-run"}, DateKey(day)});
  };
  const CheckInRows yesterday = rowsOn("2026-12-15");
  // A daily running total says what the chosen day holds.
  EXPECT_EQ(rowFor(yesterday, "m-walk").dayTotal, "Yesterday: 3,500 steps");
  // m-walk has no check-in today, so no day total is shown.
  EXPECT_EQ(rowFor(rowsOn(kToday), "m-walk").dayTotal, std::nullopt);
  EXPECT_EQ(rowFor(yesterday, "m-walk").unit, "steps");
  EXPECT_FALSE(rowFor(yesterday, "m-walk").quick.empty());

  // Money is in dollars, with quick amounts that say so.
  const CheckInRow& save = rowFor(yesterday, "m-save");
  EXPECT_TRUE(save.money);
  EXPECT_EQ(save.unit, "dollars");
  ASSERT_FALSE(save.quick.empty());
  // Only the first two characters are checked, so the test holds whatever amount quickAmounts
  // offers first.
  EXPECT_EQ(save.quick[0].text.substr(0, 2), "+$");

  // A number on the move: its latest reading and where it is heading; it may go below zero.
  const CheckInRow& weight = rowFor(yesterday, "m-weight");
  EXPECT_EQ(weight.latest, 86);
  EXPECT_EQ(weight.phrase, "From 90 to 80 kg. Last reading on Dec 1.");
  EXPECT_TRUE(weight.negative);
  EXPECT_FALSE(rowFor(yesterday, "m-walk").negative);

  // A one-time thing not yet done counts the days left.
  const CheckInRow& pass = rowFor(yesterday, "m-pass");
  EXPECT_FALSE(pass.done);
  // The days left come from the pace at the reference day, not at the chosen Dec 15.
  EXPECT_NE(pass.status.find(", 75 days left"), std::string::npos) << pass.status;

  // A goal that starts later: nothing may be saved before its start.
  EXPECT_EQ(rowFor(yesterday, "m-run").startsLater, "This goal starts Dec 21. Pick a later day.");
}

}  // namespace
}  // namespace lumaro
