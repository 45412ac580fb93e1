/*
 * Checks the invariants the example-people table must keep. There are twelve unique ids, three per
 * scorecard, and each id is tagged with its scorecard's letter. Each person has six distinct goals
 * found in the goal library under the same scorecard. Each person has non-empty tags that are
 * topics of that scorecard, and lookup works by id but not by name.
 */
#include "content/example_people.h"

#include <gtest/gtest.h>

#include <set>

#include "content/goal_library.h"
#include "content/topics.h"
#include "plan/names.h"

namespace lumaro {
namespace {

TEST(ExamplePeople, AreThreePerScorecardNamedByTheirScorecardLetter) {
  ASSERT_EQ(examplePeople().size(), 12u);
  std::set<std::string_view> ids;
  for (const Persona& persona : examplePeople()) {
    EXPECT_TRUE(ids.insert(persona.id).second) << persona.id;
    EXPECT_EQ(persona.id.substr(0, 8), "persona-");
    // Index 8 is the first character after the "persona-" prefix. It must equal the first
    // character of the scorecard's name.
    EXPECT_EQ(persona.id[8], nameOf(persona.scorecardId)[0]) << persona.id;
  }
  for (ScorecardId id : kScorecardIds) EXPECT_EQ(examplePeopleOf(id).size(), 3u);
  // Index 2 pins the table order within a scorecard, not just the count.
  EXPECT_EQ(examplePeopleOf(ScorecardId::people)[2]->name, "Gloria");
}

TEST(ExamplePeople, EachHasSixDifferentLibraryGoalsOfTheirOwnScorecard) {
  for (const Persona& persona : examplePeople()) {
    ASSERT_EQ(persona.goalIds.size(), 6u) << persona.id;
    // The set collapses repeats, so a duplicated goal id would leave fewer than six.
    std::set<std::string_view> distinct(persona.goalIds.begin(), persona.goalIds.end());
    EXPECT_EQ(distinct.size(), 6u) << persona.id;
    for (std::string_view id : persona.goalIds) {
      const LibraryGoal* goal = findLibraryGoal(id);
      ASSERT_NE(goal, nullptr) << persona.id << " borrows the unknown goal " << id;
      EXPECT_EQ(goal->scorecardId, persona.scorecardId) << persona.id << " " << id;
    }
  }
}

TEST(ExamplePeople, TagsAreTopicsOfTheirScorecard) {
  for (const Persona& persona : examplePeople()) {
    EXPECT_FALSE(persona.tags.empty()) << persona.id;
    for (std::string_view tag : persona.tags) {
      const TopicTag* topic = findTopicTag(tag);
      ASSERT_NE(topic, nullptr) << persona.id << " " << tag;
      EXPECT_EQ(topic->scorecardId, persona.scorecardId) << persona.id << " " << tag;
    }
  }
}

TEST(ExamplePeople, AreFoundByIdOnly) {
  ASSERT_NE(findPersona("persona-m-2"), nullptr);
  EXPECT_EQ(findPersona("persona-m-2")->name, "Ingrid");
  EXPECT_EQ(findPersona("Ingrid"), nullptr);
}

}  // namespace
}  // namespace lumaro
