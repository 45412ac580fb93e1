// Ideas for a goal's first Me Action: the first steps of the topics the goal
// is about.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

// At most three ideas, no repeats: the library goal's tags when the card came
// from one that has tags, else the topic tags of "{name}. {want}" within the
// card's scorecard, strongest first; each tag's ideas in their order.
std::vector<std::string> firstStepIdeas(const std::optional<std::string>& libraryId, std::string_view name,
                                        std::string_view want, ScorecardId scorecard);

}  // namespace lumaro
