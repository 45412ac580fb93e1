/*
 * Checks searchLibrary and libraryGoalMatches against the real goal library. The checks rely on
 * goals being present in it, above all the sugary-drinks goal with its area, its measure label and
 * its first target.
 */
#include "drafting/library_search.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// Row ids in row order, so whole results can be compared together with their order.
std::vector<std::string> ids(const LibrarySearch& found) {
  std::vector<std::string> out;
  for (const LibraryRow& row : found.rows) out.push_back(row.goal->id);
  return out;
}

TEST(LibrarySearch, AnEmptyQueryListsTheScorecardsGoalsInLibraryOrder) {
  // A query of white space alone splits into no words, so every goal of the scorecard matches and
  // nothing is counted elsewhere.
  const LibrarySearch found = searchLibrary("  ", ScorecardId::money, std::nullopt, "2026-12-16");
  std::vector<std::string> expected;
  for (const LibraryGoal* goal : libraryGoalsOf(ScorecardId::money)) expected.push_back(goal->id);
  EXPECT_EQ(ids(found), expected);
  EXPECT_TRUE(found.elsewhere.empty());
}

TEST(LibrarySearch, EveryWordMustOccurInTheGoalsWordsIgnoringCase) {
  const LibraryGoal* sugary = findLibraryGoal("h-fewer-sugary-drinks");
  ASSERT_NE(sugary, nullptr);
  // Each case checks one rule: case folding, partial words, area text, all words being required,
  // and any white space splitting.
  const struct {
    const char* query;
    bool matches;
  } cases[] = {
      {"SUGARY", true},
      {"sugary drinks", true},
      {"drin sug", true},        // parts of words count
      {"feed me", true},         // the area
      {"sugary sleep", false},   // every word, not any
      {"sugary\tthis week", true},  // a measure's label; any white space splits
  };
  for (const auto& c : cases) EXPECT_EQ(libraryGoalMatches(*sugary, c.query), c.matches) << c.query;
}

TEST(LibrarySearch, TheAreaNarrowsTheRowsAndEachRowSaysItsFirstTarget) {
  const LibrarySearch found = searchLibrary("", ScorecardId::healthy, std::string("Feed Me"), "2026-12-16");
  ASSERT_FALSE(found.rows.empty());
  for (const LibraryRow& row : found.rows) EXPECT_EQ(row.goal->area, "Feed Me");
  const auto sugary = std::find_if(found.rows.begin(), found.rows.end(),
                                   [](const LibraryRow& row) { return row.goal->id == "h-fewer-sugary-drinks"; });
  ASSERT_NE(sugary, found.rows.end());
  // This string comes from measurePhrase on the goal's first measure, so it changes if that
  // measure's data changes.
  EXPECT_EQ(sugary->target, "No more than 3 drinks per week");
}

TEST(LibrarySearch, WithNoRowItCountsTheSameSearchInTheOtherScorecards) {
  const LibrarySearch found = searchLibrary("sugary drinks", ScorecardId::money, std::nullopt, "2026-12-16");
  EXPECT_TRUE(found.rows.empty());
  ASSERT_EQ(found.elsewhere.size(), 1u);
  EXPECT_EQ(found.elsewhere[0].scorecardId, ScorecardId::healthy);
  EXPECT_GE(found.elsewhere[0].count, 1);

  // A query found in no scorecard leaves both the rows and the elsewhere counts empty.
  const LibrarySearch nowhere = searchLibrary("zebra", ScorecardId::money, std::nullopt, "2026-12-16");
  EXPECT_TRUE(nowhere.rows.empty());
  EXPECT_TRUE(nowhere.elsewhere.empty());
}

}  // namespace
}  // namespace lumaro
