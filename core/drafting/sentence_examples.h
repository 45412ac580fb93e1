// Sentences to try in the goal builder's sentence box, three per scorecard,
// each one the reader makes a good card of.
#pragma once

#include <array>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

std::array<std::string_view, 3> sentenceExamples(ScorecardId scorecard);

}  // namespace lumaro
