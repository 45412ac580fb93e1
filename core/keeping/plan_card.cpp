#include "keeping/plan_card.h"

#include "plan/js_text.h"
#include "plan/plan_facts.h"
#include "scoring/calendar.h"
#include "wording/dates.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

bool blank(std::string_view text) { return trimText(text).empty(); }

// True when the plan holds nothing the user put in: no name, words or photo,
// no record in any list, no private parts and no answers. Only such a plan
// is shown as having nothing in it and offered no copy: a plan of notes and
// answers without goals or a name is still worth saving before it is replaced.
bool holdsNothing(const Plan& plan) {
  const Profile& profile = plan.profile;
  if (!blank(profile.name) || !blank(profile.mission) || !blank(profile.vision) || profile.photo) return false;
  if (!plan.goals.empty() || !plan.measures.empty() || !plan.checkIns.empty() || !plan.actions.empty() ||
      !plan.meDos.empty() || !plan.journal.empty() || !plan.lists.empty() || !plan.motivation.empty() ||
      !plan.proposals.empty() || !plan.points.empty())
    return false;
  if (hasPrivateParts(plan) || !plan.assessment.empty() || !plan.style.empty() || !plan.personality.empty() ||
      !plan.reviewsDone.empty() || plan.scorecards || !plan.extra.empty())
    return false;
  if (plan.goalLines)
    for (const auto& [key, line] : *plan.goalLines)
      if (!blank(line)) return false;
  return true;
}

}  // namespace

PlanCard planCardOf(const Plan& plan) {
  PlanCard card;
  const std::string name(trimText(plan.profile.name));
  card.empty = holdsNothing(plan);
  card.title = !name.empty() ? name : card.empty ? "Nothing in it yet" : "No name yet";
  card.counts = countText(static_cast<double>(plan.goals.size()), "goal") + ", " +
                countText(static_cast<double>(plan.checkIns.size()), "check-in") + ", " +
                countText(static_cast<double>(plan.journal.size()), "journal entry", "journal entries");
  card.lastChanged = "Last changed " + longDate(dayKey(plan.updatedAt));
  return card;
}

}  // namespace lumaro
