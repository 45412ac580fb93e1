/*
 * Tests the profile store functions on a fresh fixture plan. Most of the tests cover setScorecard:
 * how it cleans the areas, how it cuts texts to their limits, how it drops an override that equals
 * the built-in card, and how it lays changes over the current version. The rest check that
 * completeOnboarding gives its point once, that markScorecardSetUp keeps each scorecard once and
 * that setGoalLine creates goal lines. Each test builds its own plan and PlanChange, so no state
 * is shared between tests.
 */
#include "store/profile.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// Shows the cleaning of areas: spaces are trimmed, the empty entry and the second "Body" (equal
// once trimmed) are dropped, and only the first five distinct areas remain, so "Extra" is lost.
// Name and hue are not given, so they keep the built-in values.
TEST(SetScorecard, KeepsACleanedVersion) {
  Plan p = plan();
  PlanChange change;
  setScorecard(p, ScorecardId::healthy,
               {std::nullopt, std::nullopt,
                std::vector<std::string>{"  Body ", "Body", "", "Mind", "Sleep", "Food", "Walks", "Extra"},
                std::nullopt},
               change);
  ASSERT_TRUE(p.scorecards);
  const ScorecardOverride& setup = p.scorecards->at(0).second;
  EXPECT_EQ(setup.areas, (std::vector<std::string>{"Body", "Mind", "Sleep", "Food", "Walks"}));
  EXPECT_EQ(setup.name, "Healthy Me");
  EXPECT_EQ(setup.hue, "sea");
  // The shown card's blurb is built from the kept areas joined by ", ".
  EXPECT_EQ(scorecardOf(p, ScorecardId::healthy).blurb, "Body, Mind, Sleep, Food, Walks");
  EXPECT_EQ(change.set, std::vector<std::string>{"scorecards"});
}

// The limits in use: the name is trimmed and then cut to 24 characters (30 'n' become 24), the
// question is cut to 80 characters and each area to 20. A known hue passes unchanged.
TEST(SetScorecard, CutsTextsToTheirLimits) {
  Plan p = plan();
  PlanChange change;
  setScorecard(p, ScorecardId::money,
               {"  " + std::string(30, 'n'), std::string(90, 'q'), std::vector<std::string>{std::string(25, 'a')},
                "plum"},
               change);
  const ScorecardOverride& setup = p.scorecards->at(0).second;
  EXPECT_EQ(setup.name, std::string(24, 'n'));
  EXPECT_EQ(setup.question, std::string(80, 'q'));
  EXPECT_EQ(setup.areas, std::vector<std::string>{std::string(20, 'a')});
  EXPECT_EQ(setup.hue, "plum");
}

// An empty name and an unknown hue fall back to the built-in values, so the people version equals
// its built-in card and is removed. Setting money to its built-in name, question, areas and hue
// then removes the last entry, so the field is unset and reported in unset.
TEST(SetScorecard, TheBuiltInValuesRemoveTheVersionAndTheLastOneTheField) {
  Plan p = plan();
  PlanChange change;
  setScorecard(p, ScorecardId::people, {"Us", std::nullopt, std::nullopt, "slate"}, change);
  setScorecard(p, ScorecardId::money, {"Cash", std::nullopt, std::nullopt, std::nullopt}, change);
  ASSERT_EQ(p.scorecards->size(), 2u);

  setScorecard(p, ScorecardId::people, {"", std::nullopt, std::nullopt, "not-a-hue"}, change);
  ASSERT_EQ(p.scorecards->size(), 1u);
  EXPECT_EQ(p.scorecards->at(0).first, ScorecardId::money);

  PlanChange last;
  setScorecard(p, ScorecardId::money, {"Money and Me", "Is the way I am living working?",
                                       std::vector<std::string>{"Earn", "Spend", "Save"}, "cobalt"},
               last);
  EXPECT_FALSE(p.scorecards);
  EXPECT_EQ(last.unset, std::vector<std::string>{"scorecards"});
}

// The second call gives only a hue, yet the name "Grow" from the first call survives, because
// changes are laid over the plan's current version and not over the built-in card.
TEST(SetScorecard, LaysChangesOverTheCurrentVersion) {
  Plan p = plan();
  PlanChange change;
  setScorecard(p, ScorecardId::better, {"Grow", std::nullopt, std::nullopt, std::nullopt}, change);
  setScorecard(p, ScorecardId::better, {std::nullopt, std::nullopt, std::nullopt, "orchid"}, change);
  const Scorecard card = scorecardOf(p, ScorecardId::better);
  EXPECT_EQ(card.name, "Grow");
  EXPECT_EQ(card.hue, "orchid");
  EXPECT_TRUE(card.custom);
}

// The second call adds no second point, and onboardingDone stays set.
TEST(CompleteOnboarding, GivesPlanStartedOnlyTheFirstTime) {
  Plan p = plan();
  Session s;
  completeOnboarding(p, s.context, s.change);
  completeOnboarding(p, s.context, s.change);
  EXPECT_TRUE(p.profile.onboardingDone);
  EXPECT_EQ(p.points.size(), 1u);
}

// The repeated money is ignored, and the order of first marking is kept.
TEST(MarkScorecardSetUp, NamesEachScorecardOnce) {
  Plan p = plan();
  PlanChange change;
  markScorecardSetUp(p, ScorecardId::money, change);
  markScorecardSetUp(p, ScorecardId::healthy, change);
  markScorecardSetUp(p, ScorecardId::money, change);
  EXPECT_EQ(p.profile.scorecardsSetUp, (std::vector<ScorecardId>{ScorecardId::money, ScorecardId::healthy}));
}

// Goal lines are made absent first, so the first call must create them. The second call with the
// same key replaces the text instead of adding an entry.
TEST(SetGoalLine, CreatesTheGoalLinesWhenAbsent) {
  Plan p = plan();
  p.goalLines.reset();
  PlanChange change;
  setGoalLine(p, "short-1", "Run", change);
  setGoalLine(p, "short-1", "Walk", change);
  ASSERT_TRUE(p.goalLines);
  EXPECT_EQ(*p.goalLines, (OrderedMap<std::string>{{"short-1", "Walk"}}));
}

}  // namespace
}  // namespace lumaro
