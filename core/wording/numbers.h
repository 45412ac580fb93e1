// Numbers, amounts and counts as the app writes them: English (United States),
// commas between thousands, at most one decimal under 100.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaro {

// Rounded to a whole number from 100 up (in size), else to one decimal, halves
// upward; no trailing zero: 7,000; 2.5; 2; -2.2 for -2.25.
std::string formatNumber(double n);

// "dollar", "dollars", "usd" or "$", trimmed, in any letter case.
bool isMoneyUnit(std::string_view unit);

// The unit word to print after n: singular for exactly 1 (1 day, 1 glass), the
// trimmed unit as it is otherwise.
std::string unitFor(double n, std::string_view unit);

// -$12.5 for money; otherwise the number, a space and the unit word, or the
// number alone without a unit.
std::string formatAmount(double n, std::string_view unit);

// 1 point, 25 points; `plural` defaults to the word with an s.
std::string countText(double n, std::string_view word,
                      std::optional<std::string_view> plural = std::nullopt);

// "Rough", "Low", "Okay", "Good", "Great" for levels 1 to 5.
std::string_view ratingWord(int level);

// A feeling checked in as level × 20, read back as its rating word; levels
// outside 1 to 5 are kept to the nearest.
std::string_view feelingWord(double value);

// The unit without the white space around it.
std::string_view trimmedUnit(std::string_view text);

}  // namespace lumaro
