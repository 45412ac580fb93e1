// How long a sentence gives its goal: "for 6 weeks", "by June", "this year".
#pragma once

#include <optional>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

// The shortest and longest length the reader gives a goal.
inline constexpr int kFewestWeeks = 1;
inline constexpr int kMostWeeks = 52;

// Rounded to whole weeks and held to 1..52.
int clampWeeks(double weeks);

// Weeks from today to the length the normalised text names, or none when it
// names no length. A month without a day means its first day, unless the
// words say its end ("in June", "late June", "by the end of June").
std::optional<int> weeksNamed(std::string_view normalised, const DateKey& today);

}  // namespace lumaro
