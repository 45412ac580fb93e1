// The goal page's two sections about where a goal goes next: "Adjust the
// route" for a goal slipping, behind or with a course correction waiting,
// and "Time to evaluate" for a goal whose time is up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/faces.h"
#include "scoring/score_index.h"

namespace lumaro {

struct RouteOption {
  std::string id;
  std::string label;
  std::string description;  // empty for none
  std::string approveSpoken;  // "Approve: Move the date"
  std::string toast;          // after approval
};

// A hand-made change: "action" (the Me Action form), "moveDate" (the
// move-date form) or "lowerTarget" (the measure's editor).
struct RouteChoice {
  std::string action;
  std::string label;
  std::string line;
};

struct GoalAdjust {
  std::string text;
  std::optional<std::string> proposalId;  // a waiting course correction
  std::vector<RouteOption> options;       // its options that still fit
  std::vector<RouteChoice> choices;       // without one
};

struct GoalEvaluate {
  std::string text;  // "This goal's time was up on Mar 1. You gave ..."
  std::optional<double> average;
  Face face = Face::none;
  std::vector<std::string> lines;  // each way to know against its target
  std::string doneToast;  // "Walk more is done. 25 points for seeing it through."
};

// The goal's section when the goal page shows "Adjust the route".
GoalAdjust goalAdjust(const Plan& plan, const ScoreIndex& index, const Goal& goal, const DateKey& today,
                      const std::optional<std::string>& lowerTargetMeasureId);

// The goal's section when its time is up.
GoalEvaluate goalEvaluate(const ScoreIndex& index, const Goal& goal);

// The summary of a goal's weekly scores over its time: "You gave Walk more 4
// weeks. Over them it came out Good at 76%, ...".
std::string evaluateSummary(const std::string& goalName, const std::vector<std::optional<double>>& weekScores);

}  // namespace lumaro
