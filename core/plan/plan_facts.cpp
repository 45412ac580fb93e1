/*
 * Builds a new plan and answers questions about a plan: whether it is blank, real, or holds
 * private parts. isRealPlan builds on isBlankPlan, which rules out samples and finished onboarding
 * first. It then looks at the trimmed name, the record lists, reflection and the trimmed goal
 * lines.
 */
#include "plan/plan_facts.h"

#include "plan/js_text.h"

namespace lumaro {

Plan emptyPlan(Time now) {
  Plan plan;
  plan.schema = 1;
  plan.updatedAt = now;
  plan.profile.createdAt = now;
  // goalLines is set to an empty map, not left unset, so a new plan writes "goalLines":{} instead
  // of leaving the field out.
  plan.goalLines.emplace();
  return plan;
}

Time lineageOf(const Plan& plan) { return plan.profile.createdAt; }

bool isBlankPlan(const Plan& plan) {
  if (plan.isSample || plan.profile.onboardingDone) return false;
  if (!trimText(plan.profile.name).empty()) return false;
  if (!plan.goals.empty() || !plan.meDos.empty() || !plan.journal.empty() || !plan.lists.empty()) {
    return false;
  }
  // Any reflection key counts, even one whose answer is an empty string, while goal lines below
  // are trimmed first.
  if (!plan.reflection.empty()) return false;
  if (plan.goalLines) {
    for (const auto& [key, line] : *plan.goalLines) {
      if (!trimText(line).empty()) return false;
    }
  }
  return true;
}

// The sample check is needed here: isBlankPlan calls a sample not blank, so on its own it would
// let a sample through. A null pointer gives false.
bool isRealPlan(const Plan* plan) { return plan && !plan->isSample && !isBlankPlan(*plan); }

bool hasPrivateParts(const Plan& plan) { return !plan.journal.empty() || !plan.reflection.empty(); }

}  // namespace lumaro
