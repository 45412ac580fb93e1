// Topic tags: the themes library goals are filed under, each with the name
// it shows by and three first steps small enough to take today.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

struct TopicTag {
  std::string_view tag;
  ScorecardId scorecardId = ScorecardId::healthy;
  std::string_view name;
  std::array<std::string_view, 3> ideas;
};

// Every tag, scorecard by scorecard; within one scorecard this is the tag order.
std::span<const TopicTag> topicTags();

// The tags of one scorecard, in tag order.
std::vector<const TopicTag*> topicTagsOf(ScorecardId scorecard);

// The tag, or null for a word that is not one.
const TopicTag* findTopicTag(std::string_view tag);

// The name a tag shows by; a tag without one shows with a capital first letter.
std::string tagDisplayName(std::string_view tag);

// The tag's three first-step ideas; none for a word that is not a tag.
std::span<const std::string_view> tagIdeas(std::string_view tag);

}  // namespace lumaro
