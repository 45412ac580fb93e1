#include "keeping/plan_card.h"

#include "plan/js_text.h"
#include "scoring/calendar.h"
#include "wording/dates.h"
#include "wording/numbers.h"

namespace lumaro {

PlanCard planCardOf(const Plan& plan) {
  PlanCard card;
  const std::string name(trimText(plan.profile.name));
  card.empty = plan.goals.empty() && name.empty();
  card.title = !name.empty() ? name : card.empty ? "Nothing in it yet" : "No name yet";
  card.counts = countText(static_cast<double>(plan.goals.size()), "goal") + ", " +
                countText(static_cast<double>(plan.checkIns.size()), "check-in") + ", " +
                countText(static_cast<double>(plan.journal.size()), "journal entry", "journal entries");
  card.lastChanged = "Last changed " + longDate(dayKey(plan.updatedAt));
  return card;
}

}  // namespace lumaro
