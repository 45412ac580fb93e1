/*
 * Raises a nudge to check in when active goals have due check-ins and the person has been quiet
 * for at least kQuietDays. Due check-ins are counted for each measure of each active goal. Quiet
 * time runs from the latest check-in day on or before run.ref, or, when there is none, from the
 * earliest start among active goals. The key holds run.week, so mayRaise judges one key per week.
 */
#include <algorithm>

#include "coaching/offered_changes.h"
#include "coaching/proposal_kinds.h"
#include "scoring/calendar.h"
#include "wording/due.h"

namespace lumaro {
namespace {

constexpr int kQuietDays = 3;

}  // namespace

void raiseCheckInNudge(const EngineRun& run, Raising& raising) {
  std::size_t due = 0;
  for (const GoalFacts& facts : run.active)
    for (const Measure* measure : measuresOf(run.index, facts.goal->id))
      if (checkInDue(run.index, *measure, *facts.goal, run.ref)) ++due;
  if (due == 0) return;

  // The latest check-in on or before today; check-ins on later days do not
  // count as having checked in.
  const std::vector<DateKey>& days = run.index.checkInDays;
  // upper_bound needs checkInDays in ascending order; after then points just past the last day on
  // or before ref.
  auto after = std::upper_bound(days.begin(), days.end(), run.ref);
  const bool anyCheckIn = after != days.begin();
  DateKey from = run.ref;
  if (anyCheckIn) {
    from = *std::prev(after);
  } else {
    // from starts at ref and only goes down, so it stays on or before ref and quiet is never
    // negative. A goal started nine days before ref gives a quiet of 9.
    for (const GoalFacts& facts : run.active) from = std::min(from, facts.goal->startDate);
  }
  const int quiet = daysBetween(from, run.ref);
  // Two quiet days raise nothing; three or more do, as long as something is due.
  if (quiet < kQuietDays) return;

  std::string key = "nudge:" + run.week;
  if (!mayRaise(raising, ProposalKind::checkInNudge, key)) return;
  const std::string dueWords = due == 1 ? "1 check-in is due" : std::to_string(due) + " check-ins are due";
  std::string reason =
      anyCheckIn ? "Your last check-in was " + std::to_string(quiet) + " days ago and " + dueWords +
                       ", so one tap each brings your scores up to date."
                 : capitalised(dueWords) + " and none is logged yet, so one tap each gets your scores started.";
  raise(raising, ProposalKind::checkInNudge, std::move(key), "Time for a check-in", std::move(reason),
        {{"Check in now", noChange()}});
}

}  // namespace lumaro
