/*
 * Raises the weekly-review proposal. It returns early if the run's week is already in the plan's
 * reviewsDone, if no week from pastWeeks(kViewWeeks, run.ref) has a plan score, or if mayRaise
 * refuses this kind and key. Otherwise it offers a single option that opens the review.
 */
#include <algorithm>

#include "coaching/offered_changes.h"
#include "coaching/proposal_kinds.h"
#include "scoring/calendar.h"
#include "scoring/views.h"
#include "scoring/week_scores.h"

namespace lumaro {

void raiseWeeklyReview(const EngineRun& run, Raising& raising) {
  const std::vector<WeekKey>& done = run.plan.reviewsDone;
  if (std::find(done.begin(), done.end(), run.week) != done.end()) return;
  // Only a completed week with a score gives the review something to look at.
  bool scored = false;
  for (const WeekKey& week : pastWeeks(kViewWeeks, run.ref))
    if (planWeekScore(run.index, week)) {
      scored = true;
      break;
    }
  if (!scored) return;
  // The key carries the week, so each week's review is a separate proposal as far as mayRaise is
  // concerned.
  std::string key = "review:" + run.week;
  if (!mayRaise(raising, ProposalKind::weeklyReview, key)) return;
  raise(raising, ProposalKind::weeklyReview, std::move(key), "Your weekly review is ready",
        "Last week is complete, so five minutes now shows what moved, what slipped and what to adjust.",
        {{"Start the review", openChange("review")}});
}

}  // namespace lumaro
