// The plans page: each scorecard with its reading and its first three
// ranked active goals.
#pragma once

#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"
#include "views/reading.h"

namespace lumaro {

struct PlansArgs {};

struct PlansGoal {
  std::string goalId;
  std::string name;
  Reading reading;
};

struct PlansScorecard {
  ScorecardId id;
  std::string name;
  std::string businessName;
  std::string hue;
  std::string question;
  std::vector<std::string> areas;
  bool empty = true;  // no active goal here, its own or through alsoIn
  Reading reading;
  std::vector<PlansGoal> goals;
  std::string none;   // shown without active goals
  std::string count;  // "2 of 6 goals active"
  std::string deskNone;  // the desk tile's line without a ranked goal
};

struct PlansView {
  bool businessTerms = false;
  std::string intro;     // the desk form's line under the title
  std::string topGoals;  // "Top goals by rank"
  std::vector<PlansScorecard> scorecards;
};

PlansView buildPlans(const Plan& plan, const ScoreIndex& index, const DateKey& today, const PlansArgs& args);

}  // namespace lumaro
