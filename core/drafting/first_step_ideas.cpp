/*
 * Picks up to three distinct first-step ideas for a goal from topic tags. The tags come from the
 * library goal when the id finds one with tags, else from the card's name and want read within its
 * scorecard.
 */
#include "drafting/first_step_ideas.h"

#include <algorithm>

#include "content/goal_library.h"
#include "content/topics.h"
#include "drafting/topic_rules.h"

namespace lumaro {

std::vector<std::string> firstStepIdeas(const std::optional<std::string>& libraryId, std::string_view name,
                                        std::string_view want, ScorecardId scorecard) {
  std::vector<std::string> tags;
  // An id that finds no goal, or a goal whose tag list is empty, falls through to reading the
  // words.
  if (const LibraryGoal* goal = libraryId ? findLibraryGoal(*libraryId) : nullptr) tags = goal->tags;
  if (tags.empty()) tags = sentenceTopicTags(std::string(name) + ". " + std::string(want), scorecard);
  std::vector<std::string> ideas;
  for (const std::string& tag : tags)
    for (std::string_view idea : tagIdeas(tag)) {
      // The limit is checked before each add, so the scan stops as soon as three ideas are held.
      if (ideas.size() == 3) return ideas;
      if (std::find(ideas.begin(), ideas.end(), idea) == ideas.end()) ideas.emplace_back(idea);
    }
  return ideas;
}

}  // namespace lumaro
