/*
 * Works out how a goal stands on a given day. goalPace first fills in the goal's total days, days
 * left and elapsed fraction, then chooses one strategy from its measures: the first moveNumber
 * measure compares progress against elapsed time, a goal whose only measure is done-or-not is
 * either done or, once past its end, behind, and any other goal is judged by its goal scores for
 * two weeks taken from pastWeeks. paceText and daysLeftText turn the results into words.
 */
#include "wording/pace.h"

#include <algorithm>

#include "scoring/calendar.h"
#include "scoring/faces.h"
#include "scoring/rounding.h"
#include "scoring/week_result.h"
#include "scoring/week_scores.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// Returns the first match in the order measuresOf gives, so with several moveNumber measures only
// that first one decides the pace.
const Measure* firstOfKind(std::span<const Measure* const> measures, MeasureKind kind) {
  for (const Measure* m : measures)
    if (m->kind == kind) return m;
  return nullptr;
}

void paceOfNumber(Pace& pace, const ScoreIndex& index, const Measure& number, const DateKey& ref) {
  // The latest reading on or before today, however old.
  const WeekResult now = weekResult(number, index, weekOf(ref), {.through = ref, .goalEnd = {}});
  if (!now.score) return;
  const double progress = *now.score / 100;
  pace.progress = progress;
  if (progress >= 1) {
    pace.status = PaceStatus::done;
    pace.days = 0;
    return;
  }
  // Needs totalDays and elapsed to be set first. Days ahead or behind is (progress − elapsed) ×
  // totalDays, rounded: on a 100-day goal 30 days in (elapsed 0.3) with progress 0.25, d is -5, so
  // the goal is 5 days behind.
  const int d = static_cast<int>(roundHalfUp((progress - pace.elapsed) * pace.totalDays));
  pace.status = d > 0 ? PaceStatus::ahead : d < 0 ? PaceStatus::behind : PaceStatus::onPace;
  pace.days = d < 0 ? -d : d;
}

void paceOfOneThing(Pace& pace, const ScoreIndex& index, const Goal& goal, const Measure& thing,
                    const DateKey& ref) {
  const WeekResult now =
      weekResult(thing, index, weekOf(ref), {.through = ref, .goalEnd = goal.endDate});
  pace.progress = 0;
  if (now.score && *now.score >= 100) {
    pace.status = PaceStatus::done;
    pace.days = 0;
    pace.progress = 1;
  } else if (pace.daysLeft == 0 && ref > goal.endDate) {
    pace.status = PaceStatus::behind;
    pace.days = daysBetween(goal.endDate, ref);
  } else {
    pace.status = PaceStatus::onPace;
  }
}

void paceOfScores(Pace& pace, const ScoreIndex& index, const Goal& goal, const DateKey& ref) {
  // Behind only when both weeks have a score and both round below kGoodScore; one weak week, or a
  // missing first week, stays on pace.
  const std::vector<WeekKey> weeks = pastWeeks(2, ref);
  const std::optional<double> before = goalWeekScore(index, goal, weeks[0]);
  const std::optional<double> last = goalWeekScore(index, goal, weeks[1]);
  if (!last) {
    // With no score for the second week the status stays none, and firstWeek records whether the
    // goal starts in the reference week or later, which paceText turns into "First week under
    // way".
    pace.firstWeek = weekOf(goal.startDate) >= weekOf(ref);
    return;
  }
  const auto underGood = [](double score) { return roundHalfUp(score) < kGoodScore; };
  pace.status = before && underGood(*before) && underGood(*last) ? PaceStatus::behind
                                                                 : PaceStatus::onPace;
}

}  // namespace

Pace goalPace(const ScoreIndex& index, const Goal& goal, const DateKey& ref) {
  Pace pace;
  // An end on or before the start still leaves the goal one day.
  pace.totalDays = std::max(1, daysBetween(goal.startDate, goal.endDate));
  pace.daysLeft = std::max(0, daysBetween(ref, goal.endDate));
  pace.elapsed = std::clamp(static_cast<double>(daysBetween(goal.startDate, ref)) / pace.totalDays,
                            0.0, 1.0);

  const std::span<const Measure* const> measures = measuresOf(index, goal.id);
  if (const Measure* number = firstOfKind(measures, MeasureKind::moveNumber))
    paceOfNumber(pace, index, *number, ref);
  else if (measures.size() == 1 && measures[0]->kind == MeasureKind::doneOrNot)
    paceOfOneThing(pace, index, goal, *measures[0], ref);
  else
    paceOfScores(pace, index, goal, ref);
  return pace;
}

std::string_view nameOf(PaceStatus status) {
  switch (status) {
    case PaceStatus::ahead: return "ahead";
    case PaceStatus::behind: return "behind";
    case PaceStatus::onPace: return "onPace";
    case PaceStatus::done: return "done";
    case PaceStatus::none: break;
  }
  return "none";
}

std::string paceText(const Pace& pace) {
  std::string days;
  // The count appears only in the ahead and behind wording, such as "5 days behind pace".
  if (pace.days) days = countText(*pace.days, "day");
  switch (pace.status) {
    case PaceStatus::ahead: return days.empty() ? "Ahead of pace" : days + " ahead of pace";
    case PaceStatus::behind: return days.empty() ? "Behind pace" : days + " behind pace";
    case PaceStatus::onPace: return "On pace";
    case PaceStatus::done: return "Done";
    case PaceStatus::none: break;
  }
  // Reached for the none status, which means no strategy found a result.
  return pace.firstWeek.value_or(false) ? "First week under way" : "No check-in yet";
}

// An ended goal says "Ended" whatever daysLeft is, and zero or fewer days left reads "Ends today".
std::string daysLeftText(int daysLeft, bool ended) {
  if (ended) return "Ended";
  if (daysLeft <= 0) return "Ends today";
  return countText(daysLeft, "day") + " left";
}

}  // namespace lumaro
