// The goal sentence reader: one sentence in everyday words ("Walk 10,000
// steps a day", "I want to save $5k by December") made a whole goal draft,
// with a home scorecard and area, a name, a want, a length, a rhythm, ways to
// know with targets and a first step. It works from fixed word lists and the
// goal library, borrowing a library goal's ways to know when one fits.
//
// It never fails: any text, of any length or bytes, gives a complete draft.
#pragma once

#include <optional>
#include <string_view>

#include "plan/records.h"
#include "store/goals.h"

namespace lumaro {

// The way to know of a sentence the reader cannot read: "Days I worked on
// this", three days a week.
Measure genericMeasure();

// The draft of a sentence. With a scorecard the draft stays in it; without,
// the reader picks the one the words point to. `today` dates "by June".
GoalDraft readGoalSentence(std::string_view sentence, std::optional<ScorecardId> scorecard, const DateKey& today);

}  // namespace lumaro
