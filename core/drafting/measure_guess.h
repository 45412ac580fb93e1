// The way to know a sentence asks for, read from its numbers and words:
// "from 72 to 64", "no more than 3 drinks a week", "4 days a week",
// "10000 steps a day", "every morning".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drafting/sentence_numbers.h"
#include "plan/records.h"

namespace lumaro {

struct MeasureGuess {
  Measure measure;     // without a label yet
  bool soft = false;   // read from "every day" alone, with no number
  std::string thing;   // what a limit is on: "screen time" in "limit screen time to 1 hour"
};

// The first rule that applies, or none.
std::optional<MeasureGuess> guessMeasure(std::string_view normalised, const std::vector<SentenceNumber>& numbers);

// A dollars amount moved from 0: money put aside, as in "save 5000 dollars".
bool isSavingsGuess(const Measure& measure);

}  // namespace lumaro
