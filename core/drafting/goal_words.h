// The words of a drafted goal: whether the sentence names a one-time thing or
// a feeling, the goal's short name and its "What I want to do" line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

// The name every goal falls back to.
inline constexpr std::string_view kNewGoalName = "My new goal";

// The longest name, and the longest word in it.
inline constexpr std::size_t kNameLength = 60;
inline constexpr std::size_t kNameWordLength = 24;

// "Book the dentist", "Run a marathon", "Get promoted": done once.
bool isOneTimeGoal(std::string_view normalised);

// "Feel calmer", "Be more patient", "Enjoy my evenings".
bool isFeelingGoal(std::string_view normalised);

// "How calm I feel", "How rested I feel", ... "How I feel about it".
std::string feelingLabel(std::string_view normalised);

// "my sleep" in "80 percent happy with my sleep", when at most four words.
std::optional<std::string> pleasedWithPhrase(std::string_view normalised);

// A short name from the cleaned sentence: the words before the first clause
// break and, for a long sentence, before its first measure phrase, at most
// six of them; "Work on yoga" for a single word; "My new goal" for none.
std::string goalName(std::string_view cleaned);

// "I want to walk more.", "I want more sleep.", "I need a break."
std::string goalWant(std::string_view cleaned);

}  // namespace lumaro
