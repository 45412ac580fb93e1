// How the plan's person is named around the pages: the rail's avatar and
// Home's profile and greeting read the same name the same way. Names are
// trimmed as JavaScript's trim() trims (no-break spaces too).
#pragma once

#include <string>
#include <string_view>

namespace lumaro {

// The first character of the trimmed name upper-cased as toUpperCase does
// ("émile" gives "É"); "M" for a blank name.
std::string avatarLetter(std::string_view name);

// The trimmed name, or "My plan" for a blank one.
std::string shownName(std::string_view name);

// "Hello, {name}"; without a name "Hello" once there is an active goal,
// else "Welcome to Lumaro".
std::string greeting(std::string_view name, bool hasActiveGoal);

}  // namespace lumaro
