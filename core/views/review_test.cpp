/*
 * Tests the weekly review view. They cover the sentence and comparison words for a standing, the
 * empty state before any completed week, and which goals moved, slipped or stayed quiet. They also
 * check the order of slipped goals and the next-week steps taken from a vital-few proposal. Each
 * test builds a Plan with fixture helpers, scores it through Scored and calls buildReview with the
 * fixed kToday, so week boundaries never shift. As the inline notes show, each day checked in on a
 * fixture measure adds 25 points: 2 days give 50 and 4 give 100.
 */
#include "views/review.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scoring/calendar.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// Every expected date below follows from this day, such as the reviewed week "2026-12-07" and the
// next review on Dec 21.
constexpr const char* kToday = "2026-12-16";  // a Wednesday; last week is Dec 7 to Dec 13

// Builds a Standing the way the review sees it. change is the difference of the rounded scores and
// is set only when both weeks have one, so 71.4 against 70.6 gives 71 - 71 = 0.
Standing standing(std::optional<double> score, std::optional<double> previous) {
  Standing s;
  s.score = score;
  s.previous = previous;
  if (score && previous) s.change = static_cast<int>(std::lround(*score) - std::lround(*previous));
  return s;
}

// A move of 7 points reads as rose or fell, 3 points as edged, and 2 or fewer as held. A missing
// score or a missing earlier week leaves nothing to compare.
TEST(ReviewWords, AStandingInASentenceAndAgainstTheWeekBefore) {
  const struct {
    std::optional<double> score, previous;
    const char* sentence;
    const char* comparison;
  } cases[] = {
      {72, 65, "rose 7 points to Good", "up 7 points from the week before"},
      {71, 68, "edged up to Good", "up 3 points from the week before"},
      {66, 64, "held at So-so", "up 2 points from the week before"},
      {64, 71, "fell 7 points to So-so", "down 7 points from the week before"},
      {68, 71, "edged down to So-so", "down 3 points from the week before"},
      {70, 70, "held at Good", "level with the week before"},
      {71, 70, "held at Good", "up 1 point from the week before"},
      {50, std::nullopt, "came in at Slipping", "no earlier week to compare"},
      {std::nullopt, 60, "had no check-in", "no earlier week to compare"},
  };
  // The expected sentence is streamed as the failure message, so a failing case names itself in
  // the output.
  for (const auto& c : cases) {
    const Standing s = standing(c.score, c.previous);
    EXPECT_EQ(standingSentence(s), c.sentence) << c.sentence;
    EXPECT_EQ(comparisonWords(s), c.comparison) << c.sentence;
  }
}

// Check-ins on a four-day-a-week measure: `days` of them in the week starting `monday`.
void checkInsFor(Plan& p, const std::string& measureId, const DateKey& monday, int days) {
  // Dates run on from monday one day at a time, so 4 days fill Monday to Thursday of that week.
  for (int d = 0; d < days; ++d) p.checkIns.push_back(checkIn(measureId, addDays(monday, d)));
}

// Check-ins fall only in the running week of Dec 14, so no completed week has a score and the view
// shows its empty state.
TEST(Review, WithoutACompletedWeekItWaitsForTheFirst) {
  Plan p;
  p.goals = {goal("g")};
  p.measures = {measure("m", "g")};
  checkInsFor(p, "m", "2026-12-14", 3);  // this week only
  Scored s{p};
  const ReviewView view = buildReview(s.plan, s.index, kToday, {});
  EXPECT_FALSE(view.hasHistory);
  EXPECT_EQ(view.emptyAction, "Check in");
  EXPECT_EQ(view.line, "A five-minute look at what moved, what slipped and what to adjust.");
}

// Walk more goes from 50 in the week of Nov 30 to 100 in the week of Dec 7, and Sleep more goes
// from 100 to 50.
TEST(Review, WhatMovedWhatSlippedAndWhatWasQuiet) {
  Plan p;
  p.goals = {goal("up"), goal("down", ScorecardId::healthy, 2), goal("quiet", ScorecardId::people),
             goal("done-only", ScorecardId::money), goal("new", ScorecardId::better, 1, GoalState::active, "2026-12-14")};
  p.goals[0].name = "Walk more";
  p.goals[1].name = "Sleep more";
  p.goals[2].name = "Call Mom";
  p.measures = {measure("mu", "up"), measure("md", "down"), measure("mq", "quiet"),
                measure("mo", "done-only", MeasureKind::doneOrNot, 1), measure("mn", "new")};
  checkInsFor(p, "mu", "2026-11-30", 2);  // 50 the week before
  checkInsFor(p, "mu", "2026-12-07", 4);  // 100 last week
  checkInsFor(p, "md", "2026-11-30", 4);
  checkInsFor(p, "md", "2026-12-07", 2);
  Scored s{p};
  const ReviewView view = buildReview(s.plan, s.index, kToday, {});
  EXPECT_TRUE(view.hasHistory);
  EXPECT_EQ(view.week, "2026-12-07");
  EXPECT_EQ(view.range, "Dec 7 to Dec 13");
  EXPECT_EQ(view.weekLabels.size(), 12u);
  EXPECT_EQ(view.line, "Your weekly review of Dec 7 to Dec 13. It takes about five minutes.");
  // Dec 14 to Dec 20 is still running, so the next review opens on the Monday after it.
  EXPECT_EQ(view.doneText, "You looked at Dec 7 to Dec 13. Your next review opens on Monday, Dec 21.");

  ASSERT_EQ(view.slipped.size(), 1u);
  EXPECT_EQ(view.slipped[0].goalId, "down");
  // -50 is last week's 50 minus the 100 of the week before.
  EXPECT_EQ(view.slipped[0].standing.change, -50);
  // A goal that had not started by last Sunday, and one with only a done-or-not, are not quiet.
  ASSERT_EQ(view.quiet.size(), 1u);
  EXPECT_EQ(view.quiet[0].goalId, "quiet");
  EXPECT_EQ(view.quiet[0].measureId, "mq");
  EXPECT_EQ(view.quiet[0].checkInSpoken, "Check in on Call Mom");

  // The first of two ranked goals weighs twice: (100 x 2 + 50) / 3.
  EXPECT_EQ(view.scorecards[0].status, "Good, 83%");
  EXPECT_EQ(view.scorecards[1].status, "No check-in yet");
  EXPECT_EQ(view.scorecards[3].status, "No check-in yet");
  // The summary names the biggest rise and the word for a score of 100.
  EXPECT_NE(view.summary.find("Your biggest lift was Walk more, up 50 points to Great."), std::string::npos)
      << view.summary;
  // rfind from position 0 only matches at the start, so this checks that the summary begins with
  // "Overall, you ".
  EXPECT_EQ(view.summary.rfind("Overall, you ", 0), 0u) << view.summary;
}

// Lowest score first puts c (25) ahead of a and b, which both end at 50. Between those two, the
// bigger fall wins: a dropped 50 and b dropped 25.
TEST(Review, SlippedGoalsLowestFirstThenByTheBiggestFall) {
  Plan p;
  p.goals = {goal("a"), goal("b", ScorecardId::healthy, 2), goal("c", ScorecardId::healthy, 3)};
  p.measures = {measure("ma", "a"), measure("mb", "b"), measure("mc", "c")};
  checkInsFor(p, "ma", "2026-11-30", 4);
  checkInsFor(p, "ma", "2026-12-07", 2);  // 100 to 50
  checkInsFor(p, "mb", "2026-11-30", 3);
  checkInsFor(p, "mb", "2026-12-07", 2);  // 75 to 50
  checkInsFor(p, "mc", "2026-11-30", 4);
  checkInsFor(p, "mc", "2026-12-07", 1);  // 100 to 25
  Scored s{p};
  std::vector<std::string> ids;
  for (const ReviewGoalRow& row : buildReview(s.plan, s.index, kToday, {}).slipped) ids.push_back(row.goalId);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "b"}));
}

// A vital-few proposal for the week of Dec 14 carries a batch of three addMeDo changes.
TEST(Review, NextWeekTakesTheVitalFewStepsAndKnowsWhichAreMeDos) {
  Plan p;
  p.goals = {goal("g")};
  p.goals[0].name = "Walk more";
  p.measures = {measure("m", "g")};
  MeDo held;
  held.id = "d";
  held.item = "walk after LUNCH";
  p.meDos = {held};
  Proposal vital;
  vital.id = "v";
  vital.kind = ProposalKind::vitalFew;
  vital.key = "vital:2026-12-14";
  vital.options = {{"v-o1", "Add 3 Me Dos",
                    R"({"type":"batch","changes":[)"
                    R"({"type":"addMeDo","item":"Walk after lunch","scorecards":["healthy"],"goalId":"g","priority":8},)"
                    R"({"type":"addMeDo","item":"Shoes by the door","scorecards":["healthy"],"goalId":"g","priority":8,"motivation":"To feel well"},)"
                    R"({"type":"addMeDo","item":"Take the stairs","scorecards":["healthy"],"priority":8}]})",
                    {}}};
  p.proposals = {vital};
  Scored s{p};
  const ReviewNextWeek next = buildReview(s.plan, s.index, kToday, {}).next;
  EXPECT_EQ(next.proposalId, "v");
  ASSERT_EQ(next.steps.size(), 3u);
  // The held Me Do "walk after LUNCH" still matches "Walk after lunch" even though the case
  // differs.
  EXPECT_TRUE(next.steps[0].inMeDos);
  EXPECT_EQ(next.steps[1].goalLine, "For Walk more");
  EXPECT_EQ(next.steps[1].motivation, "To feel well");
  // A change without a goalId gets an empty goal line.
  EXPECT_EQ(next.steps[2].goalLine, "");
  // Two of the three steps are not yet Me Dos.
  EXPECT_EQ(next.fresh, 2);
  // With fresh = 2 there are three labels, indexed by how many steps are added: 0, 1 and 2.
  EXPECT_EQ(next.addLabels, (std::vector<std::string>{"Add Me Dos", "Add 1 Me Do", "Add 2 Me Dos"}));
}

}  // namespace
}  // namespace lumaro
