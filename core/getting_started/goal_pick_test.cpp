/*
 * Tests the pick rules: countsAsKept for library and own picks, orderedKept's sort and reorder,
 * freeSlots against active and later goals inside and outside the scorecard, and libraryPick's
 * fields. Fixture picks take kept and then rating as their optional trailing arguments.
 */
#include "getting_started/goal_pick.h"

#include <gtest/gtest.h>

#include "getting_started/test_picks.h"

namespace lumaro {
namespace {

using namespace picks_fixture;

// Maps pointers to keys so a whole order compares in one expectation.
std::vector<std::string> keysOf(const std::vector<const GoalPick*>& picks) {
  std::vector<std::string> keys;
  for (const GoalPick* pick : picks) keys.push_back(pick->key);
  return keys;
}

TEST(CountsAsKept, OwnGoalsStayKeptOnlyWhileTheirLineReadsTheSame) {
  const std::vector<OwnLine> lines = {{"short-1", "Walk after dinner", true}};
  struct Case {
    const char* what;
    GoalPick pick;
    bool kept;
  };
  const Case cases[] = {
      {"a kept library goal", pick("h-move-4-days", 0), true},
      {"a library goal not kept", pick("h-move-4-days", 0, false), false},
      {"an own goal whose line is unchanged", ownPick("short-1", "Walk after dinner", 0), true},
      {"an own goal whose line was edited", ownPick("short-1", "Walk before work", 0), false},
      {"an own goal whose line is gone", ownPick("short-2", "Swim", 0), false},
      {"an own goal not kept", ownPick("short-1", "Walk after dinner", 0, false), false},
  };
  for (const Case& c : cases) EXPECT_EQ(countsAsKept(c.pick, lines), c.kept) << c.what;
}

TEST(OrderedKept, SortsByRatingThenFirstTouchUntilThePersonReorders) {
  // Rated 5, unrated (counts as 3), rated 2, and an unkept one.
  const std::vector<GoalPick> picks = {pick("two", 0, true, 2), pick("none", 1), pick("five", 2, true, 5),
                                       pick("tied", 3, true, 3), pick("unkept", 4, false, 5)};
  struct Case {
    const char* what;
    std::vector<std::string> order;
    bool touched;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"sorted", {}, false, {"five", "none", "tied", "two"}},
      {"an order not touched is not used", {"two", "none"}, false, {"five", "none", "tied", "two"}},
      {"the person's order first, the rest as sorted", {"two", "none"}, true, {"two", "none", "five", "tied"}},
      {"unknown, unkept and repeated keys count once or not at all",
       {"gone", "tied", "unkept", "tied"},
       true,
       {"tied", "five", "none", "two"}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf(orderedKept(picks, {}, c.order, c.touched)), c.keys) << c.what;
}

TEST(OrderedKept, AnOwnGoalWhoseLineWasEditedDropsOut) {
  const std::vector<GoalPick> picks = {ownPick("short-1", "Walk after dinner", 0), pick("h-move-4-days", 1)};
  EXPECT_EQ(keysOf(orderedKept(picks, {{"short-1", "Walk after dinner", true}}, {}, false)),
            (std::vector<std::string>{"own:short-1", "h-move-4-days"}));
  // The same pick now meets a line with different text, so only the library pick remains.
  EXPECT_EQ(keysOf(orderedKept(picks, {{"short-1", "Walk every evening", true}}, {}, false)),
            (std::vector<std::string>{"h-move-4-days"}));
}

TEST(FreeSlots, SixLessTheScorecardsActiveGoalsNeverBelowZero) {
  struct Case {
    int active;
    int later;
    int slots;
  };
  // Later goals take no slot and the other scorecard's goal is not counted: 4 active gives 2, and
  // 7 gives 0 rather than -1.
  for (const Case& c : {Case{0, 0, 6}, Case{4, 2, 2}, Case{6, 1, 0}, Case{7, 0, 0}}) {
    Plan plan;
    for (int i = 0; i < c.active; ++i) plan.goals.push_back(activeGoal("a" + std::to_string(i)));
    for (int i = 0; i < c.later; ++i) {
      plan.goals.push_back(activeGoal("l" + std::to_string(i)));
      plan.goals.back().state = GoalState::later;
    }
    plan.goals.push_back(activeGoal("other", ScorecardId::people));
    EXPECT_EQ(freeSlots(plan, ScorecardId::healthy), c.slots) << c.active << " active";
  }
}

TEST(LibraryPick, IsTheLibraryGoalsDraftAndTagsUntouched) {
  const GoalPick made = libraryPick("h-move-4-days", 7);
  EXPECT_EQ(made.key, "h-move-4-days");
  EXPECT_EQ(made.source, PickSource::library);
  // A filled libraryId and non-empty tags show the goal was found in the library.
  EXPECT_EQ(made.draft.libraryId, "h-move-4-days");
  EXPECT_FALSE(made.tags.empty());
  EXPECT_FALSE(made.kept);
  EXPECT_FALSE(made.rating);
  EXPECT_EQ(made.seq, 7);
}

}  // namespace
}  // namespace lumaro
