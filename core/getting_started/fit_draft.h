// Turning one of the person's own goal lines into a goal for the scorecard
// being set up: the sentence reader's draft, fitted to the scorecard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "getting_started/goal_pick.h"
#include "store/goals.h"

namespace lumaro {

// None when the draft has no way to know, its first has an incomplete target,
// or its name is blank. Otherwise the draft with its name trimmed, in this
// scorecard (not also in it), in one of its built-in areas (the first when
// its own is not one), 12 weeks long unless its length is a positive number,
// and only the ways to know whose targets are complete.
std::optional<GoalDraft> fitDraftToScorecard(const GoalDraft& draft, ScorecardId scorecard);

inline constexpr std::string_view kLineFailed =
    "Ovrin could not turn this line into a goal. Try saying what you will do and how often, like "
    "\"Walk 30 minutes, 4 days a week\".";

// The pick made from the line, not kept, numbered `seq`; or the sentence why not.
struct LinePick {
  std::optional<GoalPick> pick;
  std::string error;
};
LinePick pickFromLine(const OwnLine& line, ScorecardId scorecard, const DateKey& today, int seq);

}  // namespace lumaro
