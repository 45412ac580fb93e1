/*
 * Tests the topic tag table through its public calls only: the size and uniqueness of the whole
 * list, tag order within each scorecard, display names, and idea lookup.
 */
#include "content/topics.h"

#include <gtest/gtest.h>

#include <set>

namespace lumaro {
namespace {

TEST(TopicTags, AreThirtyThreeDistinctTagsEachWithANameAndThreeIdeas) {
  std::set<std::string_view> seen;
  for (const TopicTag& tag : topicTags()) {
    // set::insert reports false in its second member when the tag is already in the set, so a
    // listed-twice tag fails here and names itself.
    EXPECT_TRUE(seen.insert(tag.tag).second) << tag.tag << " is listed twice";
    EXPECT_FALSE(tag.name.empty()) << tag.tag;
    for (std::string_view idea : tag.ideas) EXPECT_FALSE(idea.empty()) << tag.tag;
  }
  EXPECT_EQ(seen.size(), 33u);
}

TEST(TopicTags, KeepTheirOrderWithinEachScorecard) {
  struct Case {
    ScorecardId scorecard;
    std::size_t count;
    std::string_view first, last;
  };
  // The four counts add up to 33 (9 + 8 + 8 + 8), the total the first test checks, so the
  // per-scorecard split and the whole list must change together.
  const Case cases[] = {
      {ScorecardId::healthy, 9, "movement", "screens"},
      {ScorecardId::people, 8, "family", "reachout"},
      {ScorecardId::money, 8, "budget", "awareness"},
      {ScorecardId::better, 8, "learning", "habits"},
  };
  for (const Case& c : cases) {
    std::vector<const TopicTag*> tags = topicTagsOf(c.scorecard);
    // ASSERT ends the test on a count mismatch, before front() and back() are read from a vector
    // that might be empty.
    ASSERT_EQ(tags.size(), c.count) << c.first;
    EXPECT_EQ(tags.front()->tag, c.first);
    EXPECT_EQ(tags.back()->tag, c.last);
  }
}

TEST(TopicTags, ShowByTheirNameOrWithACapitalFirstLetter) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"reachout", "Reaching out"},
      {"awareness", "Knowing my numbers"},
      {"habits", "Daily routines"},
      {"garden", "Garden"},
      {"", ""},
  };
  // The empty tag must map to an empty name, so the capital-first-letter rule has to cope with a
  // first character that is not there.
  for (const auto& [tag, name] : cases) EXPECT_EQ(tagDisplayName(tag), name) << tag;
}

TEST(TopicTags, GiveTheirIdeasInOrderAndNoneForAnUnknownTag) {
  std::span<const std::string_view> ideas = tagIdeas("water");
  ASSERT_EQ(ideas.size(), 3u);
  EXPECT_EQ(ideas[0], "Fill a water bottle first thing in the morning");
  EXPECT_EQ(ideas[2], "Keep a glass of water on my desk");
  // "garden" is not a tag: it still gets a capitalised display name above, yet it has no ideas
  // here.
  EXPECT_TRUE(tagIdeas("garden").empty());
}

}  // namespace
}  // namespace lumaro
