/*
 * Drives buildRankList through argsOf, which assumes a cap of six active goals, so freeSlots is
 * six minus the scorecard's active goals and never below zero. Table-driven cases check the rank
 * labels, where Later begins, the status line and both sentences of the notice across empty,
 * partial and full scorecards. Further tests check the note's three wordings, which rows ask for a
 * why and offer a target, and the sub-line's wording by slot count. A fixed today keeps the end
 * dates that measure phrases depend on from drifting.
 */
#include "getting_started/rank_view.h"

#include <gtest/gtest.h>

#include "getting_started/test_picks.h"

namespace lumaro {
namespace {

using namespace picks_fixture;

const DateKey kToday = "2026-12-16";

// Keys run "g0", "g1" and so on, so row order can be checked against pick order.
RankArgs argsOf(int kept, int activeGoals) {
  RankArgs args;
  args.scorecardName = "Healthy Me";
  for (int i = 0; i < kept; ++i) args.picks.push_back(pick("g" + std::to_string(i), i));
  args.activeGoals = activeGoals;
  // For example, 4 active leaves 2 free, and 6 or more leaves none.
  args.freeSlots = std::max(0, 6 - activeGoals);
  return args;
}

std::vector<std::string> ranksOf(const RankView& view) {
  std::vector<std::string> ranks;
  for (const RankRow& row : view.rows) ranks.push_back(row.rankLabel);
  return ranks;
}

TEST(RankList, RanksActiveRowsAfterTheScorecardsGoalsAndTheRestWaitInLater) {
  struct Case {
    int kept;
    int active;
    std::vector<std::string> ranks;
    std::optional<int> laterFrom;
    const char* status;
  };
  // With 3 kept and 4 active, two slots give Rank 5 and Rank 6, and Later starts at index 2. A
  // full scorecard puts everything in Later from index 0, yet the status still leads with "0
  // active".
  const Case cases[] = {
      {3, 0, {"Rank 1", "Rank 2", "Rank 3"}, std::nullopt, "3 active"},
      {3, 4, {"Rank 5", "Rank 6", "Later"}, 2, "2 active, 1 in Later"},
      {2, 6, {"Later", "Later"}, 0, "0 active, 2 in Later"},
      {1, 5, {"Rank 6"}, std::nullopt, "1 active"},
  };
  for (const Case& c : cases) {
    const RankView view = buildRankList(kToday, argsOf(c.kept, c.active));
    EXPECT_EQ(ranksOf(view), c.ranks) << c.kept << " kept, " << c.active << " active";
    EXPECT_EQ(view.laterFrom, c.laterFrom) << c.kept << " kept, " << c.active << " active";
    EXPECT_EQ(view.status, c.status) << c.kept << " kept, " << c.active << " active";
  }
}

TEST(RankList, TheNoticeSaysWhatTheScorecardAlreadyHas) {
  struct Case {
    int active;
    std::optional<std::string> strong;
    std::string rest;
  };
  // The 5-active case shows the two plurals chosen separately: one slot gives "The top one ...
  // becomes", while five existing goals give "them".
  const Case cases[] = {
      {0, std::nullopt, ""},
      {1, "Healthy Me already has 1 active goal.", "The top 5 here become active too, ranked after it."},
      {4, "Healthy Me already has 4 active goals.", "The top 2 here become active too, ranked after them."},
      {5, "Healthy Me already has 5 active goals.", "The top one here becomes active too, ranked after them."},
      {6, "Healthy Me already has 6 active goals.", "It is full for now, so these wait in Later until you make room."},
  };
  for (const Case& c : cases) {
    const RankView view = buildRankList(kToday, argsOf(3, c.active));
    ASSERT_EQ(view.notice.has_value(), c.strong.has_value()) << c.active;
    if (!c.strong) continue;
    EXPECT_EQ(view.notice->strong, *c.strong);
    EXPECT_EQ(view.notice->rest, c.rest);
  }
}

TEST(RankList, TheNoteSaysWhetherAllBecomeActive) {
  EXPECT_EQ(buildRankList(kToday, argsOf(1, 0)).note,
            "This goal becomes active. Rank 1 counts the most in your Healthy Me score, and you can change the "
            "order any time.");
  EXPECT_EQ(buildRankList(kToday, argsOf(3, 0)).note,
            "All 3 become active. Rank 1 counts the most in your Healthy Me score, and you can change the order "
            "any time.");
  // Three kept against two free slots means one waits, so the note switches to the Later wording.
  EXPECT_EQ(buildRankList(kToday, argsOf(3, 4)).note,
            "Rank 1 counts the most in your Healthy Me score. Goals in Later stay in your plan and can become "
            "active whenever you make room.");
}

TEST(RankList, ActiveRowsAskForAWhyAndOfferTheTarget) {
  // With 4 active, rows 0 and 1 are active and row 2 waits in Later. Row 1's why of two spaces is
  // treated as blank.
  RankArgs args = argsOf(3, 4);
  args.picks[1].draft.why = "  ";
  args.picks[0].draft.why = "To feel strong";
  const RankView view = buildRankList(kToday, args);
  EXPECT_FALSE(view.rows[0].noWhy);
  EXPECT_EQ(view.rows[1].noWhy, "No why yet");
  EXPECT_FALSE(view.rows[2].noWhy);  // Later rows have no why and target to open
  ASSERT_TRUE(view.rows[0].target);
  // The maximum of 7 follows targetMaximum's days-of-the-week rule for the fixture's weekly
  // measure, whose wording the last assertion pins.
  EXPECT_EQ(view.rows[0].target->maximum, 7);
  EXPECT_FALSE(view.rows[2].target);
  EXPECT_EQ(view.rows[0].dragLabel, "Drag to reorder: Goal g0");
  EXPECT_EQ(view.rows[0].measure, "Days I walked: 4 days per week");
}

TEST(RankSubLine, SaysHowManyBecomeActive) {
  EXPECT_EQ(rankSubLine(0), "Put what matters most first. These goals wait in Later until you make room.");
  EXPECT_EQ(rankSubLine(1),
            "Put what matters most first. The top one becomes an active goal, and the rest wait in Later.");
  EXPECT_EQ(rankSubLine(3), "Put what matters most first. The top 3 become active goals, and the rest wait in Later.");
  // Six is the only count spelled as a word.
  EXPECT_EQ(rankSubLine(6),
            "Put what matters most first. Your top six become active goals, and the rest wait in Later.");
}

}  // namespace
}  // namespace lumaro
