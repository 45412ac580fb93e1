// The "New goal" page: everything the goal builder shows about the card as
// it is being typed (its end date, the lengths offered, each way to know's
// problems and target in words, the count of what is still missing, the
// SMART report, ideas for a first step) and the goal draft it saves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drafting/goal_card.h"
#include "drafting/measure_form.h"
#include "drafting/smart_report.h"
#include "plan/records.h"
#include "scoring/score_index.h"
#include "store/goals.h"

namespace lumaro {

struct NewGoalArgs {
  GoalCard card;
  std::optional<ScorecardId> routeScorecard;  // the scorecard the page was opened for
};

struct CardLength {
  double weeks = 0;
  std::string label;  // "3 months"
};

struct CardMeasure {
  std::string key;
  std::string title;  // the label, or "Way to know 2" while it is blank
  MeasureForm form;
};

struct NewGoalView {
  std::vector<std::string> examples;  // three sentences to try
  DateKey endDate;                    // today plus 7 × weeks days
  std::string endLabel;               // "Mar 3"
  std::vector<CardLength> lengths;    // the lengths offered, the card's own among them
  std::vector<CardMeasure> measures;
  std::optional<std::string> nameProblem;
  std::optional<std::string> listProblem;
  int problemCount = 0;
  std::string problemsLine;  // "2 things above still need filling in."; empty without problems
  // The card's scorecard has six active goals: where the new one goes.
  std::optional<std::string> laterNotice;
  std::string laterToast;  // said when a goal was saved to Later
  std::vector<std::string> ideas;  // at most three first steps
  SmartReport smart;
  std::optional<GoalDraft> draft;  // what Save goal hands over; none while something is missing
};

// A blank card for the scorecard: its first area, twelve weeks, twice a
// week, and one "How often" way to know with key "mf0".
GoalCard freshGoalCard(const Plan& plan, ScorecardId scorecard);

NewGoalView buildNewGoal(const Plan& plan, const ScoreIndex& index, const DateKey& today, const NewGoalArgs& args);

}  // namespace lumaro
