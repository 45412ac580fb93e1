// Which example person to open next: the one whose topics weigh most with
// what the person kept and rated, where their answers say there is room to
// grow, and their deeper traits.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/example_people.h"
#include "getting_started/about_me_reads.h"
#include "getting_started/goal_pick.h"

namespace lumaro {

// None when every person is excluded. A person scores the mean weight of
// their tags; the highest wins, the earlier on a tie, so with no signal at
// all it is the first person not excluded.
std::optional<std::string_view> suggestPersona(std::span<const Persona* const> people,
                                               const std::vector<std::string>& excluded,
                                               const std::vector<GoalPick>& picks,
                                               const OrderedMap<double>& assessment, const TraitLevels& traits);

}  // namespace lumaro
