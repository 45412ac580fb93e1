// The profile, the settings, the answers of the reflection and assessment
// pages, getting started and the plan's own versions of the scorecards.
#pragma once

#include <string>

#include "content/scorecards.h"
#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

void putProfile(Plan& plan, Profile profile, PlanChange& change);
void putSettings(Plan& plan, Settings settings, PlanChange& change);

// One answer each; goal lines are created when the plan has none yet.
void setReflection(Plan& plan, const std::string& key, const Answer& value, PlanChange& change);
void setGoalLine(Plan& plan, const std::string& key, const std::string& text, PlanChange& change);
void setAssessment(Plan& plan, const std::string& key, double value, PlanChange& change);
void setStyle(Plan& plan, const std::string& key, double value, PlanChange& change);
void setPersonality(Plan& plan, const std::string& key, double value, PlanChange& change);

void markScorecardSetUp(Plan& plan, ScorecardId scorecard, PlanChange& change);

// Finishes getting started once, with the plan-started rule.
void completeOnboarding(Plan& plan, StoreContext& context, PlanChange& change);

// Lays the changes over the scorecard as the plan now shows it and keeps the
// cleaned result; a result equal to the built-in scorecard is no override,
// and with none left the plan holds no `scorecards` at all.
void setScorecard(Plan& plan, ScorecardId scorecard, const ScorecardInput& changes, PlanChange& change);

}  // namespace lumaro
