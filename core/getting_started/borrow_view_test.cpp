/*
 * Tests the borrow step's view for the healthy scorecard: the example people's buttons and flags,
 * the open person's goal cards, the person's own goal lines, turning a line into a pick, and the
 * next-seq rule. Each test builds a Plan, which is empty or holds fixture goal lines, and
 * BorrowArgs through argsOf. It then calls buildBorrowStep, openPerson, turnGoalLine or
 * nextPickSeq and checks the fields that come back. Picks come from the picks_fixture helpers, so
 * the expected counts and texts depend on the library and example-people content those lookups
 * read.
 */
#include "getting_started/borrow_view.h"

#include <gtest/gtest.h>

#include "content/goal_library.h"
#include "getting_started/fit_draft.h"
#include "getting_started/test_picks.h"

namespace lumaro {
namespace {

using namespace picks_fixture;

// A fixed day, so the end dates cards compute from today plus their weeks stay the same on every
// run.
const DateKey kToday = "2026-12-16";

// Always sets the healthy scorecard; failedLines stays empty unless a test sets it afterwards, as
// the goal-line test does.
BorrowArgs argsOf(std::vector<GoalPick> picks = {}, std::vector<std::string> opened = {},
                  std::optional<std::string> openId = std::nullopt) {
  BorrowArgs args;
  args.scorecard = ScorecardId::healthy;
  args.picks = std::move(picks);
  args.opened = std::move(opened);
  args.openId = std::move(openId);
  return args;
}

TEST(BorrowStep, FlagsEachPersonByTheSuggestionTheirKeptGoalsAndWhetherSeen) {
  // Devon (persona-h-2) was opened and one of his goals kept; Marisol was
  // opened and nothing kept; Walter is open.
  const BorrowView view = buildBorrowStep(Plan{}, kToday,
                                          argsOf({pick("h-move-4-days", 0)},
                                                 {"persona-h-1", "persona-h-2", "persona-h-3"}, "persona-h-3"));
  ASSERT_EQ(view.people.size(), 3u);
  const PersonButton& marisol = view.people[0];
  const PersonButton& devon = view.people[1];
  const PersonButton& walter = view.people[2];
  // Every person has been opened, so nobody is left to suggest.
  EXPECT_EQ(view.suggestion, std::nullopt);
  EXPECT_TRUE(marisol.seen);
  EXPECT_FALSE(marisol.keptText);
  EXPECT_EQ(devon.keptText, "1 kept");
  EXPECT_FALSE(devon.seen);
  // Only the kept phrase is added; the suggested phrase is absent because nobody is suggested.
  EXPECT_EQ(devon.description, devon.blurb + " 1 kept.");
  EXPECT_TRUE(walter.open);
  EXPECT_FALSE(walter.seen);
  EXPECT_EQ(walter.letter, "W");
  // Streaming the name makes a failure say which button was flagged.
  for (const PersonButton& person : view.people) EXPECT_FALSE(person.suggested) << person.name;
}

TEST(BorrowStep, SuggestsTheFirstPersonNotOpenedWithoutSignalButNotWhileOpen) {
  // An empty plan has no assessment answers, so the suggestion falls to the first person not yet
  // opened, the second one, while the open first person stays unflagged.
  const BorrowView none = buildBorrowStep(Plan{}, kToday, argsOf({}, {"persona-h-1"}, "persona-h-1"));
  EXPECT_EQ(none.suggestion, "persona-h-2");
  EXPECT_TRUE(none.people[1].suggested);
  EXPECT_EQ(none.people[1].description, none.people[1].blurb + " Suggested next.");
  EXPECT_FALSE(none.people[0].suggested);
  // The hidden heading fills in the healthy scorecard's name.
  EXPECT_EQ(none.words.hiddenHeading, "Example people for Healthy Me");
}

TEST(BorrowStep, ShowsTheOpenPersonsGoalsAsTheyArePicked) {
  // Rated but not kept: its card is touched and carries the rating, yet still reads "Keep".
  GoalPick rated = libraryPick("h-move-4-days", 0);
  rated.rating = 4;
  const BorrowView view = buildBorrowStep(Plan{}, kToday, argsOf({rated}, {"persona-h-2"}, "persona-h-2"));
  ASSERT_TRUE(view.open);
  EXPECT_EQ(view.open->heading, "Devon's six goals");
  ASSERT_EQ(view.open->cards.size(), 6u);
  const BorrowCard& first = view.open->cards[0];
  EXPECT_TRUE(first.touched);
  EXPECT_EQ(first.pick.rating, 4);
  EXPECT_FALSE(first.kept);
  EXPECT_EQ(first.keep, "Keep");
  EXPECT_EQ(first.fitLabel, "How much does this fit me? " + first.name);
  EXPECT_FALSE(first.measure.empty());
  // The second goal has no pick in the flow, so its card holds a fresh pick numbered from nextSeq.
  const BorrowCard& fresh = view.open->cards[1];
  EXPECT_FALSE(fresh.touched);
  EXPECT_EQ(fresh.pick.seq, 1);  // the next seq after the one pick held
  // A library card has no caption, unlike the own-line card checked further down.
  EXPECT_FALSE(fresh.caption);
}

TEST(OpenPerson, SkipsGoalIdsTheLibraryDoesNotHold) {
  // The middle id is not in the library, so two cards remain, in the person's order.
  Persona person{"persona-x", ScorecardId::healthy, "Xena", "Made up.", {"h-move-4-days", "h-no-such-goal", "h-drink-water"}, {}};
  const OpenPerson open = openPerson(Plan{}, kToday, person, argsOf(), 0);
  ASSERT_EQ(open.cards.size(), 2u);
  EXPECT_EQ(open.cards[0].pick.key, "h-move-4-days");
  EXPECT_EQ(open.cards[1].pick.key, "h-drink-water");
}

TEST(OpenPerson, MatchesTagsWithRoomToGrowAnsweredAtZeroOrBelow) {
  struct Case {
    const char* what;
    OrderedMap<double> assessment;
    std::vector<std::string> matches;
  };
  // Marisol's tags: sleep, stress, screens.
  const Case cases[] = {
      {"no answers", {}, {}},
      {"low answers, in the person's order", {{"s-h-10", -5}, {"s-h-03", -10}}, {"Sleep", "Screen time"}},
      {"an answer of 0 counts", {{"s-h-05", 0}}, {"Handling stress"}},
      {"high answers are no room to grow", {{"s-h-05", 5}, {"s-h-03", 10}}, {}},
  };
  // A fresh plan for each case keeps one case's answers out of the next; the person is looked up
  // by id and dereferenced, so that id must exist in the content.
  for (const Case& c : cases) {
    Plan plan;
    plan.assessment = c.assessment;
    EXPECT_EQ(openPerson(plan, kToday, *findPersona("persona-h-1"), argsOf(), 0).matches, c.matches) << c.what;
  }
}

TEST(BorrowStep, OffersGoalLinesUntilTurnedAndAgainOnceEdited) {
  // Three lines: one already turned into a kept own pick, one whose last turning failed, and one
  // that is only spaces.
  Plan plan = planWithLines({{"short-1", "Walk every evening"}, {"long-1", "  Run a half marathon "}, {"short-2", " "}});
  BorrowArgs args = argsOf({ownPick("short-1", "Walk every evening", 0)});
  args.failedLines = {"long-1"};
  BorrowView view = buildBorrowStep(plan, kToday, args);
  EXPECT_FALSE(view.own.empty);
  ASSERT_EQ(view.own.cards.size(), 1u);
  EXPECT_TRUE(view.own.cards[0].kept);
  EXPECT_EQ(view.own.cards[0].caption, "Ovrin drafted this from your line. You can change every part of it later.");
  // The turned line shows as a card rather than a row, and the blank line gives no row, so only
  // long-1 is left.
  ASSERT_EQ(view.own.rows.size(), 1u);
  EXPECT_EQ(view.own.rows[0].text, "Run a half marathon");
  // long-1 gets the years term, where short-1 further down gets months.
  EXPECT_EQ(view.own.rows[0].term, "In the next few years");
  EXPECT_EQ(view.own.rows[0].error, std::string(kLineFailed));

  // The line edited after turning: its goal is no longer shown or kept, and the line is offered again.
  (*plan.goalLines)[0].second = "Walk every morning";
  // The args are unchanged, so the pick still holds the old text; it no longer matches, and the
  // line comes back as a row ahead of long-1.
  view = buildBorrowStep(plan, kToday, args);
  EXPECT_TRUE(view.own.cards.empty());
  ASSERT_EQ(view.own.rows.size(), 2u);
  EXPECT_EQ(view.own.rows[0].text, "Walk every morning");
  EXPECT_EQ(view.own.rows[0].term, "In the next few months");
  // The failure mark belongs to long-1 only, so the edited line shows no error.
  EXPECT_FALSE(view.own.rows[0].error);
}

TEST(BorrowStep, SaysWhereGoalLinesComeFromWhenThereAreNone) {
  const BorrowView view = buildBorrowStep(Plan{}, kToday, argsOf());
  EXPECT_TRUE(view.own.empty);
  EXPECT_EQ(view.own.line, "Goal lines you write in For My Eyes Only show up here, ready to turn into goals.");
  // With no openId, nobody is open.
  EXPECT_FALSE(view.open);
}

TEST(TurnGoalLine, ReadsTheLinesCurrentTextOrSaysThereIsNone) {
  const Plan plan = planWithLines({{"short-1", "Walk 30 minutes, 4 days a week"}});
  const LineTurn turned = turnGoalLine(plan, kToday, ScorecardId::healthy, "short-1", 3);
  ASSERT_TRUE(turned.pick) << turned.error;
  EXPECT_EQ(turned.pick->line, "Walk 30 minutes, 4 days a week");
  EXPECT_EQ(turned.pick->seq, 3);
  // An id with no line in the plan gives no pick and a non-empty error.
  const LineTurn missing = turnGoalLine(plan, kToday, ScorecardId::healthy, "long-4", 3);
  EXPECT_FALSE(missing.pick);
  EXPECT_FALSE(missing.error.empty());
}

TEST(NextPickSeq, FollowsEveryPickHeld) {
  // The next seq is one past the highest seq held, not the count: an empty flow gives 0, and seqs
  // 0 and 1 give 2.
  EXPECT_EQ(nextPickSeq({}), 0);
  EXPECT_EQ(nextPickSeq({pick("a", 0), pick("b", 1)}), 2);
  // A pick made afresh for an edited line took a later seq than the count.
  EXPECT_EQ(nextPickSeq({pick("a", 0), pick("b", 2)}), 3);
}

}  // namespace
}  // namespace lumaro
