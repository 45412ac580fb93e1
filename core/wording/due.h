// What wants doing today: check-ins that are due, Me Actions done for now, and
// the open Me Dos ranked by urgency with the reason each one stands where it does.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// Check-ins a week the rhythm asks for: 7, 2 or 1.
int checkInsPerWeek(Rhythm rhythm);

// True when the measure wants a check-in on `ref`: its goal is active and has
// started, it is not a one-time thing, nothing is checked in for `ref` yet, and
// the rhythm's days of this week are not all covered.
bool checkInDue(const ScoreIndex& index, const Measure& measure, const Goal& goal,
                const DateKey& ref);

// A weekly habit is done for the whole week once done on any of its days; any
// other action only for the day it was done.
bool actionDoneNow(const MeAction& action, const DateKey& ref);

enum class DueReason { overdue, dueToday, dueSoon, helpsBehindGoal, highPriority };

// "overdue", "dueToday", ...
std::string_view nameOf(DueReason reason);

// "Overdue", "Due today", "Due soon", "Helps a goal that is behind", "High priority"
std::string_view dueReasonLabel(DueReason reason);

struct RankedMeDo {
  const MeDo* meDo = nullptr;  // points into the list that was ranked
  double urgency = 0;
  std::optional<DueReason> reason;
};

// The open Me Dos, most urgent first. `behindGoals` holds the ids of active
// goals whose pace is behind.
std::vector<RankedMeDo> rankMeDos(std::span<const MeDo> meDos,
                                  const std::set<std::string>& behindGoals, const DateKey& ref);

// The ids of the active goals whose pace is behind on `ref`.
std::set<std::string> behindGoalIds(const ScoreIndex& index, const DateKey& ref);

}  // namespace lumaro
