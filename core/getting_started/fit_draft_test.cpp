/*
 * Tests fitDraftToScorecard's rejections and normalisation, and the own pick pickFromLine makes.
 * Each test starts from a fixture pick's draft whose name is padded with spaces.
 */
#include "getting_started/fit_draft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/scorecards.h"
#include "getting_started/test_picks.h"

namespace lumaro {
namespace {

using namespace picks_fixture;

// The padding lets tests see that the name is trimmed.
GoalDraft draftOf() {
  GoalDraft draft = pick("x", 0).draft;
  draft.name = "  Walk more  ";
  return draft;
}

TEST(FitDraftToScorecard, GivesNoDraftWithoutACompleteFirstTargetOrAName) {
  struct Case {
    const char* what;
    void (*change)(GoalDraft&);
  };
  // Each case breaks one requirement on an otherwise valid draft; a first target of 0 counts as
  // incomplete.
  const Case cases[] = {
      {"no way to know", [](GoalDraft& d) { d.measures.clear(); }},
      {"a first target of 0", [](GoalDraft& d) { d.measures.front().target = 0; }},
      {"a blank name", [](GoalDraft& d) { d.name = " \t "; }},
  };
  for (const Case& c : cases) {
    GoalDraft draft = draftOf();
    c.change(draft);
    EXPECT_FALSE(fitDraftToScorecard(draft, ScorecardId::healthy)) << c.what;
  }
}

TEST(FitDraftToScorecard, PutsTheDraftInTheScorecardWithSoundFields) {
  GoalDraft draft = draftOf();
  draft.scorecardId = ScorecardId::people;
  draft.alsoIn = {ScorecardId::healthy, ScorecardId::money};
  draft.area = "Friends";  // not an area of Healthy and Me
  // NaN fails the finite check, so the length becomes 12.
  draft.weeks = std::numeric_limits<double>::quiet_NaN();
  draft.measures.push_back(doing(0));  // a second way to know without a target
  // Only this measure survives beside the first, so two remain and the last has target 2.
  draft.measures.push_back(doing(2));
  const auto fitted = fitDraftToScorecard(draft, ScorecardId::healthy);
  ASSERT_TRUE(fitted);
  EXPECT_EQ(fitted->name, "Walk more");
  EXPECT_EQ(fitted->scorecardId, ScorecardId::healthy);
  EXPECT_EQ(fitted->alsoIn, std::vector<ScorecardId>{ScorecardId::money});
  EXPECT_EQ(fitted->area, builtInScorecard(ScorecardId::healthy).areas.front());
  EXPECT_EQ(fitted->weeks, 12);
  ASSERT_EQ(fitted->measures.size(), 2u);
  EXPECT_EQ(fitted->measures.back().target, 2);
}

TEST(FitDraftToScorecard, KeepsABuiltInAreaAndAPositiveLength) {
  GoalDraft draft = draftOf();
  draft.area = builtInScorecard(ScorecardId::healthy).areas.back();
  // Zero, negative and infinite lengths each give 12; the built-in area set above is kept as it
  // is.
  for (double weeks : {0.0, -4.0, std::numeric_limits<double>::infinity()}) {
    draft.weeks = weeks;
    EXPECT_EQ(fitDraftToScorecard(draft, ScorecardId::healthy)->weeks, 12) << weeks;
  }
  draft.weeks = 8;
  const auto fitted = fitDraftToScorecard(draft, ScorecardId::healthy);
  EXPECT_EQ(fitted->weeks, 8);
  EXPECT_EQ(fitted->area, draft.area);
}

TEST(PickFromLine, ReadsTheLineIntoAnOwnPickNotKept) {
  const LinePick made = pickFromLine({"short-2", "Walk 30 minutes, 4 days a week", true}, ScorecardId::healthy,
                                     "2026-12-16", 5);
  ASSERT_TRUE(made.pick) << made.error;
  // ownPickKey puts the own prefix before the line id.
  EXPECT_EQ(made.pick->key, "own:short-2");
  EXPECT_EQ(made.pick->source, PickSource::own);
  EXPECT_EQ(made.pick->line, "Walk 30 minutes, 4 days a week");
  EXPECT_TRUE(made.pick->tags.empty());
  EXPECT_FALSE(made.pick->kept);
  EXPECT_EQ(made.pick->seq, 5);
  EXPECT_EQ(made.pick->draft.scorecardId, ScorecardId::healthy);
  EXPECT_FALSE(made.pick->draft.measures.empty());
}

}  // namespace
}  // namespace lumaro
