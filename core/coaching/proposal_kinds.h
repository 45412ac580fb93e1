// The kinds of proposal, each raised by its own step of a run, in this order:
// evaluate, course correction, balance, vital few, weekly review, check-in
// nudge, new goal. Each step raises only what passes `mayRaise`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coaching/engine_run.h"
#include "coaching/raising.h"

namespace lumaro {

// One small step for each of up to three goals that scored lowest last week.
struct VitalFewPick {
  std::string goalId;
  std::string item;
  std::string change;  // the Me Do to add, as canonical JSON text
  std::optional<double> lastScore;
};

// The vital few picks, which take their steps before any other kind.
std::vector<VitalFewPick> pickVitalFew(EngineRun& run);

// "Time to evaluate" for each active goal whose end date has passed.
void raiseEvaluate(EngineRun& run, Raising& raising);

// "Adjust the route" for goals behind their pace or under 40 last week.
void raiseCourseCorrections(EngineRun& run, Raising& raising);

// A step for the scorecard furthest behind, when the four are 25 points apart.
void raiseBalance(EngineRun& run, Raising& raising);

void raiseVitalFew(const EngineRun& run, Raising& raising, const std::vector<VitalFewPick>& picks);

// Once last week is complete and scored, until this week's review is done.
void raiseWeeklyReview(const EngineRun& run, Raising& raising);

// Check-ins are due and none came for three days or more.
void raiseCheckInNudge(const EngineRun& run, Raising& raising);

// Library goals for a scorecard set up without an active goal, those that
// fit the statements rated lowest first.
void raiseNewGoals(const EngineRun& run, Raising& raising);

// The short label that names a kind on its cards: "Time to evaluate",
// "Course correction", "The vital few", "Balance", "Weekly review",
// "Check-in", "A goal to consider".
std::string_view proposalKindLabel(ProposalKind kind);

// The key of the vital few for the run's week.
std::string vitalFewKey(const EngineRun& run);

}  // namespace lumaro
