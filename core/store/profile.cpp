/*
 * Writes the plan's profile, settings and keyed answer maps, marking each top-level field it
 * touches as set whole in the change. Onboarding and scorecard setup are recorded once, and
 * finishing onboarding also triggers the plan-started award. `setScorecard` lays the given changes
 * over the scorecard's current form and normalises the result. It keeps an override only when that
 * differs from the built-in, and drops the `scorecards` field once no overrides remain.
 */
#include "store/profile.h"

#include <algorithm>

#include "store/points.h"

namespace lumaro {
namespace {

// Replaces the value of an existing key where it stands, keeping the map's order; a new key is
// appended at the end.
template <typename V>
void setEntry(OrderedMap<V>& map, const std::string& key, V value) {
  for (auto& [k, v] : map)
    if (k == key) {
      v = std::move(value);
      return;
    }
  map.emplace_back(key, std::move(value));
}

}  // namespace

void putProfile(Plan& plan, Profile profile, PlanChange& change) {
  plan.profile = std::move(profile);
  change.markSet("profile");
}

void putSettings(Plan& plan, Settings settings, PlanChange& change) {
  plan.settings = std::move(settings);
  change.markSet("settings");
}

void setReflection(Plan& plan, const std::string& key, const Answer& value, PlanChange& change) {
  setEntry(plan.reflection, key, value);
  change.markSet("reflection");
}

void setGoalLine(Plan& plan, const std::string& key, const std::string& text, PlanChange& change) {
  // `goalLines` is absent until the first line is written, and is created empty then.
  if (!plan.goalLines) plan.goalLines.emplace();
  setEntry(*plan.goalLines, key, text);
  change.markSet("goalLines");
}

void setAssessment(Plan& plan, const std::string& key, double value, PlanChange& change) {
  setEntry(plan.assessment, key, value);
  change.markSet("assessment");
}

void setStyle(Plan& plan, const std::string& key, double value, PlanChange& change) {
  setEntry(plan.style, key, value);
  change.markSet("style");
}

void setPersonality(Plan& plan, const std::string& key, double value, PlanChange& change) {
  setEntry(plan.personality, key, value);
  change.markSet("personality");
}

void markScorecardSetUp(Plan& plan, ScorecardId scorecard, PlanChange& change) {
  auto& done = plan.profile.scorecardsSetUp;
  // Each scorecard is recorded once. Setting one up again changes nothing and marks nothing.
  if (std::find(done.begin(), done.end(), scorecard) != done.end()) return;
  done.push_back(scorecard);
  change.markSet("profile");
}

void completeOnboarding(Plan& plan, StoreContext& context, PlanChange& change) {
  // Runs once. The plan-started award it triggers does its own checks against sample plans and
  // repeats.
  if (plan.profile.onboardingDone) return;
  plan.profile.onboardingDone = true;
  change.markSet("profile");
  applyPlanStarted(plan, context, change);
}

void setScorecard(Plan& plan, ScorecardId scorecard, const ScorecardInput& changes, PlanChange& change) {
  const Scorecard current = scorecardOf(plan, scorecard);
  // Fields the changes leave out keep the scorecard's current values.
  ScorecardInput laid{current.name, current.question, current.areas, current.hue};
  if (changes.name) laid.name = changes.name;
  if (changes.question) laid.question = changes.question;
  if (changes.areas) laid.areas = changes.areas;
  if (changes.hue) laid.hue = changes.hue;
  const ScorecardOverride setup = normaliseScorecardOverride(scorecard, laid);

  auto setups = plan.scorecards.value_or(std::vector<std::pair<ScorecardId, ScorecardOverride>>{});
  auto at = std::find_if(setups.begin(), setups.end(), [&](const auto& entry) { return entry.first == scorecard; });
  // An override that matches the built-in scorecard is dropped instead of stored.
  if (sameAsBuiltIn(scorecard, setup)) {
    if (at != setups.end()) setups.erase(at);
  } else if (at != setups.end()) {
    // Fields of a newer version stay with the entry.
    at->second.name = setup.name;
    at->second.question = setup.question;
    at->second.areas = setup.areas;
    at->second.hue = setup.hue;
  } else {
    setups.emplace_back(scorecard, setup);
  }
  // `unset` is marked only when the plan had the field. Resetting a scorecard on a plan with no
  // overrides therefore records no change at all.
  const bool hadField = plan.scorecards.has_value();
  if (setups.empty()) {
    plan.scorecards.reset();
    if (hadField) change.markUnset("scorecards");
  } else {
    plan.scorecards = std::move(setups);
    change.markSet("scorecards");
  }
}

}  // namespace lumaro
