// The sections of the goal page that read the plan beyond the goal's scores,
// and the small text helpers its builders share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "views/goal.h"

namespace lumaro {

// The goal's measures, those with the role "do" first, each group in plan order.
std::vector<const Measure*> measuresInOrder(const ScoreIndex& index, const std::string& goalId);

GoalWays goalWays(const ScoreIndex& index, const Goal& goal, const DateKey& today);
std::vector<GoalActionRow> goalActions(const Plan& plan, const Goal& goal, const DateKey& today);
GoalConnections goalConnections(const Plan& plan, const Goal& goal);
std::vector<GoalJournalEntry> goalJournal(const Plan& plan, const Goal& goal, const DateKey& today);

// The text without the white space around it.
std::string trimmedOf(std::string_view text);

// The first letter in lower case: the app's own words put inside a sentence.
std::string lowerFirst(std::string text);

}  // namespace lumaro
