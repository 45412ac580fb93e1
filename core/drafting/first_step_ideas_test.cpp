#include "drafting/first_step_ideas.h"

#include <gtest/gtest.h>

#include "content/topics.h"

namespace lumaro {
namespace {

std::vector<std::string> ideasOf(std::string_view tag) {
  std::vector<std::string> ideas;
  for (std::string_view idea : tagIdeas(tag)) ideas.emplace_back(idea);
  return ideas;
}

TEST(FirstStepIdeas, ComeFromTheLibraryGoalsTags) {
  // h-walk-daily-steps is tagged movement, then outdoors.
  std::vector<std::string> ideas = firstStepIdeas("h-walk-daily-steps", "Anything", "", ScorecardId::money);
  EXPECT_EQ(ideas, ideasOf("movement"));
}

TEST(FirstStepIdeas, ElseFromTheCardsWordsWithinItsScorecard) {
  EXPECT_EQ(firstStepIdeas(std::nullopt, "Sleep more", "Be in bed by ten.", ScorecardId::healthy), ideasOf("sleep"));
  // An unknown library id reads the words instead.
  EXPECT_EQ(firstStepIdeas("x-nothing", "Sleep more", "", ScorecardId::healthy), ideasOf("sleep"));
  // The words point to people, but the card is in Healthy Me.
  EXPECT_TRUE(firstStepIdeas(std::nullopt, "Call mom", "", ScorecardId::healthy).empty());
}

TEST(FirstStepIdeas, AreAtMostThreeAndTheStrongestTopicsFirst) {
  // family (2.5 a word) comes before movement (1).
  std::vector<std::string> ideas = firstStepIdeas(std::nullopt, "Walk with mom", "", ScorecardId::people);
  EXPECT_EQ(ideas, ideasOf("family"));
  ideas = firstStepIdeas(std::nullopt, "Walk and stretch", "Go to the gym", ScorecardId::healthy);
  EXPECT_EQ(ideas.size(), 3u);
}

}  // namespace
}  // namespace lumaro
