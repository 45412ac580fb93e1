/*
 * Checks what was typed into the goal page's forms and returns, per field, either the sentence to
 * show when it cannot be saved or the hint to show when it can. Both date forms share afterStart
 * for the rule that an end must be a real day after the goal's start, and timeLeft for the
 * days-left wording. Each check only reads the goal and today, so it can run on every edit without
 * touching the plan.
 */
#include "views/goal_forms.h"

#include <algorithm>

#include "content/measure_kinds.h"
#include "plan/js_text.h"
#include "plan/names.h"
#include "plan/web_address.h"
#include "scoring/calendar.h"
#include "wording/dates.h"
#include "wording/numbers.h"
#include "wording/pace.h"

namespace lumaro {
namespace {

// Anything that is not a date key is refused before the comparison, and the comparison is strict,
// so an end on the start day itself fails too.
bool afterStart(const Goal& goal, std::string_view endDate) {
  return isDateKey(endDate) && std::string(endDate) > goal.startDate;
}

std::string timeLeft(const DateKey& end, const DateKey& today) {
  // A negative gap is clamped to zero and flagged as passed, so a past end reads as ended rather
  // than as a negative count of days.
  return daysLeftText(std::max(0, daysBetween(today, end)), today > end);
}

}  // namespace

std::string goalLength(int days) {
  // Whole weeks go to evaluateLabel, which per the tests turns 56 days into months but leaves 63
  // days as weeks; any other count, zero or less included, stays in days.
  if (days > 0 && days % 7 == 0) return evaluateLabel(days / 7);
  return countText(days, "day");
}

GoalSettingsCheck checkGoalSettings(const Goal& goal, std::string_view name, std::string_view endDate,
                                    const DateKey& today) {
  GoalSettingsCheck check;
  if (trimText(name).empty()) check.name = "Give the goal a short name.";
  // Without a valid end there is no hint, but a name problem found above is still returned.
  if (!afterStart(goal, endDate)) {
    check.endDate = "Pick an end date after the start, " + shortDate(goal.startDate) + ".";
    return check;
  }
  const DateKey end(endDate);
  check.endHint = goalLength(daysBetween(goal.startDate, end)) + " in all. " + timeLeft(end, today) + ".";
  return check;
}

MoveDateCheck checkMoveDate(const Goal& goal, std::string_view endDate, const DateKey& today) {
  MoveDateCheck check;
  if (!afterStart(goal, endDate)) {
    check.problem = "Pick a date after the start, " + shortDate(goal.startDate) + ".";
    return check;
  }
  const DateKey end(endDate);
  // A passed end date is still accepted, so the hint says so instead of giving timeLeft's wording.
  const std::string left = end < today ? std::string("That day has passed") : timeLeft(end, today);
  check.hint = "Ends " + shortDate(end) + ". " + left + ". Check-ins and scores stay as they are.";
  check.moved = "Date moved to " + shortDate(end);
  return check;
}

ActionCheck checkAction(std::string_view text, std::string_view link) {
  ActionCheck check;
  if (trimText(text).empty())
    check.text = "Say what the step is, like \"Lay out workout clothes the night before\".";
  if (trimText(link).empty()) return check;
  // Only a non-blank link is checked; a valid one comes back written out in full as href, a bad
  // one gives the link problem, and the text problem is kept either way.
  if (const std::optional<WebAddress> address = webAddress(link)) check.href = address->href;
  else check.link = "That does not look like a web address. Try one like example.com/page, or leave it empty.";
  return check;
}

}  // namespace lumaro
