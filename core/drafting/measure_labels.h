// Labels for the ways to know the reader makes: "Days I walked", "Steps per
// day", "Dollars saved so far", "Drinks this week".
#pragma once

#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

struct GoalVerb {
  std::string_view base, past, participle;
};

// The verb of the reader's table, or null: walk, walked, walked.
const GoalVerb* findGoalVerb(std::string_view base);

// The label of a measure read from a sentence, made from the goal's name
// (its first word is the verb), the normalised sentence and, for a limit,
// the thing limited ("screen time").
std::string madeLabel(const Measure& measure, std::string_view name, std::string_view normalised,
                      std::string_view thing = {});

// "this week" for a weekly period, "per day" for a daily one.
std::string_view periodWords(Period period);

}  // namespace lumaro
