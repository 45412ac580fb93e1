// The words that say what a sentence is about: one rule per topic tag, each
// with the area its goals live in and a weight (people and money words say
// more about where a goal lives than a passing "walk" does).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

struct TopicRule {
  std::string_view tag;  // a topic tag of the goal library
  std::string_view area;
  double weight = 1;
  std::span<const std::string_view> words;
};

// The 33 rules in table order (the order that breaks ties).
std::span<const TopicRule> topicRules();

// The scorecard of a rule's tag.
ScorecardId topicScorecard(const TopicRule& rule);

struct TopicMatch {
  const TopicRule* rule = nullptr;
  double score = 0;  // distinct words matched (at most 3) times the weight
};

// The rules that match the normalised text, in table order.
std::vector<TopicMatch> matchTopics(std::string_view normalised);

// The matches strongest first, ties in table order; only the scorecard's
// when one is given.
std::vector<TopicMatch> strongestTopics(std::vector<TopicMatch> matches,
                                        std::optional<ScorecardId> scorecard = std::nullopt);

// The topic tags of any text (normalised first), strongest first.
std::vector<std::string> sentenceTopicTags(std::string_view text,
                                           std::optional<ScorecardId> scorecard = std::nullopt);

}  // namespace lumaro
