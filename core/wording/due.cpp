/*
 * Decides what is due today and ranks the to-dos. checkInDue looks up a measure's check-in dates
 * in the index and expects them sorted, because it binary-searches them and counts the current
 * week's check-ins from Monday up to `ref`. actionDoneNow treats a weekly habit as done if it was
 * done on any day of `ref`'s week. behindGoalIds collects the active goals whose pace is behind,
 * which is the set rankMeDos takes to give a to-do its helpsBehind points.
 */
#include "wording/due.h"

#include <algorithm>

#include "scoring/calendar.h"
#include "wording/pace.h"

namespace lumaro {

int checkInsPerWeek(Rhythm rhythm) {
  switch (rhythm) {
    case Rhythm::daily: return 7;
    case Rhythm::twiceWeekly: return 2;
    // Weekly, and any value not listed, asks for one check-in a week.
    case Rhythm::weekly: break;
  }
  return 1;
}

bool checkInDue(const ScoreIndex& index, const Measure& measure, const Goal& goal,
                const DateKey& ref) {
  if (goal.state != GoalState::active || ref < goal.startDate) return false;
  // A one-time thing is checked in when it happens, not asked for.
  if (measure.kind == MeasureKind::doneOrNot) return false;
  const MeasureDays* days = checkInDaysOf(index, measure.id);
  // A check-in already made on `ref` means nothing more is asked that day.
  if (days && std::binary_search(days->dates.begin(), days->dates.end(), ref)) return false;
  if (goal.rhythm == Rhythm::daily) return true;
  // With no recorded days, no check-in has been made, so one is due.
  if (!days) return true;
  const WeekKey monday = weekOf(ref);
  const auto from = std::lower_bound(days->dates.begin(), days->dates.end(), monday);
  const auto to = std::upper_bound(from, days->dates.end(), ref);
  // This counts the check-ins from Monday through `ref`. Example: twice weekly with one check-in
  // on Tuesday and `ref` on Thursday gives 1, which is less than 2, so a check-in is due.
  return to - from < checkInsPerWeek(goal.rhythm);
}

bool actionDoneNow(const MeAction& action, const DateKey& ref) {
  const std::vector<DateKey>& done = action.doneDates;
  if (action.kind == ActionKind::habit && action.repeat == Repeat::weekly) {
    const WeekKey monday = weekOf(ref);
    const DateKey sunday = weekEndOf(monday);
    return std::any_of(done.begin(), done.end(),
                       [&](const DateKey& day) { return day >= monday && day <= sunday; });
  }
  // Any other action counts as done only on the exact day.
  return std::find(done.begin(), done.end(), ref) != done.end();
}

// These names are written like code identifiers; dueReasonLabel gives the words to show.
std::string_view nameOf(DueReason reason) {
  switch (reason) {
    case DueReason::overdue: return "overdue";
    case DueReason::dueToday: return "dueToday";
    case DueReason::dueSoon: return "dueSoon";
    case DueReason::helpsBehindGoal: return "helpsBehindGoal";
    case DueReason::highPriority: break;
  }
  return "highPriority";
}

std::string_view dueReasonLabel(DueReason reason) {
  switch (reason) {
    case DueReason::overdue: return "Overdue";
    case DueReason::dueToday: return "Due today";
    case DueReason::dueSoon: return "Due soon";
    case DueReason::helpsBehindGoal: return "Helps a goal that is behind";
    case DueReason::highPriority: break;
  }
  return "High priority";
}

std::vector<RankedMeDo> rankMeDos(std::span<const MeDo> meDos,
                                  const std::set<std::string>& behindGoals, const DateKey& ref) {
  std::vector<RankedMeDo> ranked;
  for (const MeDo& meDo : meDos) {
    if (meDo.done) continue;
    std::optional<int> d;
    if (meDo.due) d = daysBetween(ref, *meDo.due);
    const bool helpsBehind = meDo.goalId && behindGoals.count(*meDo.goalId) > 0;
    double datePoints = 0;
    // An overdue item gets 24 points; an item due in d days gets 14 - d, with 0 as the lowest.
    // Example: priority 5, due in 2 days, helping a behind goal: 10 + 12 + 6 = 28.
    if (d) datePoints = *d < 0 ? 24 : std::max(0, 14 - *d);
    RankedMeDo entry{&meDo, meDo.priority * 2 + datePoints + (helpsBehind ? 6 : 0), std::nullopt};
    // The first rule that matches wins, so an overdue item that helps a behind goal is shown as
    // overdue.
    if (d && *d < 0) entry.reason = DueReason::overdue;
    else if (d && *d == 0) entry.reason = DueReason::dueToday;
    else if (helpsBehind) entry.reason = DueReason::helpsBehindGoal;
    else if (d && *d <= 3) entry.reason = DueReason::dueSoon;
    else if (meDo.priority >= 8) entry.reason = DueReason::highPriority;
    ranked.push_back(entry);
  }
  // A missing due date sorts after every date.
  const auto dueOf = [](const RankedMeDo& r) { return r.meDo->due.value_or("9999"); };
  // Ties on urgency go to the earlier due date, then the earlier creation; the stable sort keeps
  // the input order only when all three are equal.
  std::stable_sort(ranked.begin(), ranked.end(), [&](const RankedMeDo& a, const RankedMeDo& b) {
    if (a.urgency != b.urgency) return a.urgency > b.urgency;
    const DateKey dueA = dueOf(a), dueB = dueOf(b);
    if (dueA != dueB) return dueA < dueB;
    return a.meDo->createdAt < b.meDo->createdAt;
  });
  return ranked;
}

std::set<std::string> behindGoalIds(const ScoreIndex& index, const DateKey& ref) {
  std::set<std::string> behind;
  // Only active goals are tested for pace.
  for (const Goal& goal : goalsOf(index))
    if (goal.state == GoalState::active && goalPace(index, goal, ref).status == PaceStatus::behind)
      behind.insert(goal.id);
  return behind;
}

}  // namespace lumaro
