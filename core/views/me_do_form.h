// The Me Do form: what it opens with (a Me Do's fields, or a new one's),
// the goals it offers, and what is wrong with what was typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct MeDoFormArgs {
  std::optional<std::string> meDoId;  // edits that Me Do; adds one without
};

struct MeDoGoalOption {
  std::string goalId;
  std::string name;
  ScorecardId scorecardId;
};

struct MeDoGoalGroup {
  ScorecardId scorecardId;
  std::string name;
  std::vector<MeDoGoalOption> goals;  // its active goals in rank order
};

struct MeDoFormFields {
  std::string item;
  std::string description;
  std::string start;  // "" when none
  std::string due;
  double priority = 5;
  std::vector<ScorecardId> scorecards;
  std::string goalId;  // "" for no goal
  std::string motivation;
  std::string ifNot;
};

struct MeDoFormView {
  bool editing = false;  // false also when the Me Do asked for is gone
  std::optional<std::string> meDoId;
  std::string title;  // "Edit Me Do" or "Add a Me Do"
  std::string sub;
  MeDoFormFields fields;
  std::optional<std::string> scorecardTerm;  // " (Perspectives)" while business terms are on
  std::optional<MeDoGoalOption> inactiveGoal;  // the Me Do's goal when it is not active
  std::vector<MeDoGoalGroup> goalGroups;
  std::optional<std::string> noGoals;  // the hint when no goal is active
};

MeDoFormView buildMeDoForm(const Plan& plan, const ScoreIndex& index, const DateKey& today, const MeDoFormArgs& args);

struct MeDoFormCheck {
  std::optional<std::string> item;  // the problem with the item
  std::optional<std::string> due;   // the problem with the due date
};

// The item must not be blank; the due date must not come before the start.
MeDoFormCheck checkMeDoForm(std::string_view item, std::string_view start, std::string_view due);

}  // namespace lumaro
