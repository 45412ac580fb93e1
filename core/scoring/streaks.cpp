/*
 * Counts runs. goodWeekStreak walks back week by week through goalWeekScore, and checkInDayStreak
 * walks back day by day through a set of check-in dates.
 */
#include "scoring/streaks.h"

#include <string>
#include <unordered_set>

#include "scoring/calendar.h"
#include "scoring/faces.h"
#include "scoring/rounding.h"
#include "scoring/week_scores.h"

namespace lumaro {

int goodWeekStreak(const ScoreIndex& index, const Goal& goal, const DateKey& ref, int max) {
  int streak = 0;
  // Starts at the week before ref's week, so the week still in progress never counts.
  WeekKey week = addDays(weekOf(ref), -7);
  while (streak < max) {
    const std::optional<double> score = goalWeekScore(index, goal, week);
    // The score is rounded before it meets kGoodScore, so 69.5 counts as 70.
    if (!score || roundHalfUp(*score) < kGoodScore) break;
    ++streak;
    week = addDays(week, -7);
  }
  return streak;
}

int checkInDayStreak(const std::vector<CheckIn>& checkIns, const DateKey& ref) {
  std::unordered_set<std::string> days;
  for (const CheckIn& checkIn : checkIns) days.insert(checkIn.date);
  // If ref has no check-in yet, counting starts at the day before, so a run up to yesterday still
  // stands.
  DateKey day = days.count(ref) != 0 ? ref : addDays(ref, -1);
  int streak = 0;
  while (days.count(day) != 0) {
    ++streak;
    day = addDays(day, -1);
  }
  return streak;
}

}  // namespace lumaro
