/*
 * Checks suggestPersona against the healthy scorecard's example people, in the order
 * examplePeopleOf gives them. The expected ids follow from each person's tags and the weights the
 * picks, answers and traits add. Three tests cover the fallback with no signal, the effect of each
 * source on its own, and exclusion outranking any weight.
 */
#include "getting_started/suggest_persona.h"

#include <gtest/gtest.h>

#include "getting_started/test_picks.h"

namespace lumaro {
namespace {

using namespace picks_fixture;

// Healthy and Me's people: Marisol (sleep, stress, screens), Devon (movement,
// strength, outdoors, water), Walter.
std::optional<std::string_view> suggest(const std::vector<std::string>& excluded, const std::vector<GoalPick>& picks,
                                        const OrderedMap<double>& assessment = {}, TraitLevels traits = {}) {
  return suggestPersona(examplePeopleOf(ScorecardId::healthy), excluded, picks, assessment, traits);
}

// Replaces the fixture pick's tags so each case controls exactly which tags get weight.
GoalPick tagged(std::string key, std::vector<std::string> tags, bool kept, std::optional<int> rating = std::nullopt) {
  GoalPick p = pick(std::move(key), 0, kept, rating);
  p.tags = std::move(tags);
  return p;
}

// With no signal every score is 0, so the first person not excluded wins, and excluding all three
// gives none.
TEST(SuggestPersona, WithoutSignalIsTheFirstNotOpenedAndNoneOnceAllAre) {
  EXPECT_EQ(suggest({}, {}), "persona-h-1");
  EXPECT_EQ(suggest({"persona-h-1"}, {}), "persona-h-2");
  EXPECT_EQ(suggest({"persona-h-1", "persona-h-2", "persona-h-3"}, {}), std::nullopt);
}

TEST(SuggestPersona, WeighsPicksAnswersAndTraits) {
  struct Case {
    const char* what;
    std::vector<GoalPick> picks;
    OrderedMap<double> assessment;
    TraitLevels traits;
    std::string_view person;
  };
  TraitLevels openHigh;
  openHigh.open = TraitLevel::high;  // learning, skills, creativity, outdoors
  TraitLevels steadyLow;
  steadyLow.steady = TraitLevel::low;  // stress, sleep
  // A low rating on sleep drives the first person below zero, so the second wins on a score of 0,
  // and the third cannot pass it without a strictly higher score. In the last case, 0.5 each on
  // stress and sleep from the trait outweighs the single 0.5 that an answer of 0 adds.
  const Case cases[] = {
      {"a kept goal's tags", {tagged("h-x", {"strength"}, true)}, {}, {}, "persona-h-2"},
      {"a rating of 4 before keeping", {tagged("h-x", {"outdoors"}, false, 4)}, {}, {}, "persona-h-2"},
      {"a low rating pulls a person down", {tagged("h-x", {"sleep"}, false, 1)}, {}, {}, "persona-h-2"},
      {"a rating of 3 says nothing", {tagged("h-x", {"movement"}, false, 3)}, {}, {}, "persona-h-1"},
      {"an answer of -10 where there is room to grow", {}, {{"s-h-02", -10}}, {}, "persona-h-2"},
      {"a high answer adds nothing", {}, {{"s-h-02", 10}}, {}, "persona-h-1"},
      {"open to ideas weighs outdoors", {}, {}, openHigh, "persona-h-2"},
      {"a low steady weighs sleep and stress", {}, {{"s-h-02", 0}}, steadyLow, "persona-h-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(suggest({}, c.picks, c.assessment, c.traits), c.person) << c.what;
}

TEST(SuggestPersona, SkipsExcludedPeopleEvenWhenTheyWeighMost) {
  // The second person would lead on strength, but exclusion is checked before any scoring.
  EXPECT_EQ(suggest({"persona-h-2"}, {tagged("h-x", {"strength"}, true)}), "persona-h-1");
}

}  // namespace
}  // namespace lumaro
