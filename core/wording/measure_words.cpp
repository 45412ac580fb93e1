/*
 * Turns a measure's target, one reading and a week's result into display text, choosing the
 * sentence by the measure's kind and, for daily measures, by period. Numbers come from the shared
 * number helpers: formatAmount puts the unit after the number or a dollar sign before it, while
 * bareOrMoney leaves out a plain unit where a target carrying that unit follows in the same
 * sentence. A done-or-not measure is decided only by whether its value is at least 1.
 */
#include "wording/measure_words.h"

#include "plan/names.h"
#include "wording/dates.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// A start or a week's actual beside a target: money keeps its dollar sign, other
// numbers leave the unit to the target that follows.
std::string bareOrMoney(double n, const std::string& unit) {
  // For example a start of 90 with unit "kg" gives "90", to be followed by "to 80 kg", while 500
  // "dollars" gives "$500".
  return isMoneyUnit(unit) ? formatAmount(n, unit) : formatNumber(n);
}

std::string feelingTarget(double target) {
  const std::string word(feelingWord(target));
  // A target of 100 reads just "Great" since no level is better; 80 reads "Good or better".
  return target >= 100 ? word : word + " or better";
}

}  // namespace

std::string measurePhrase(const Measure& m, const std::optional<DateKey>& endDate) {
  const std::string period(nameOf(m.period));
  switch (m.kind) {
    case MeasureKind::howOften:
    case MeasureKind::howMuch:
      return formatAmount(m.target, m.unit) + " per " + period;
    case MeasureKind::stayUnder: {
      // Only a positive limit is spelled with a number; a zero or negative limit means none at
      // all, named by the trimmed unit or by "more" when the unit is blank.
      if (m.target > 0) return "No more than " + formatAmount(m.target, m.unit) + " per " + period;
      const std::string_view unit = trimmedUnit(m.unit);
      return "No " + std::string(unit.empty() ? "more" : unit) + " at all";
    }
    case MeasureKind::moveNumber:
      if (!m.start) return "Reach " + formatAmount(m.target, m.unit);
      return "From " + bareOrMoney(*m.start, m.unit) + " to " + formatAmount(m.target, m.unit);
    case MeasureKind::howItFeels:
      return feelingTarget(m.target);
    case MeasureKind::doneOrNot:
      // An empty end date is treated the same as no end date.
      return endDate && !endDate->empty() ? "Done by " + shortDate(*endDate) : "Done";
  }
  return "";
}

std::string readingText(const Measure& m, std::optional<double> value) {
  // Checked before the missing-value case, so a done-or-not without a reading says "Not done yet"
  // rather than "No check-in yet".
  if (m.kind == MeasureKind::doneOrNot) return value && *value >= 1 ? "Done" : "Not done yet";
  if (!value) return "No check-in yet";
  if (m.kind == MeasureKind::howItFeels) return std::string(feelingWord(*value));
  if (m.kind == MeasureKind::moveNumber) return formatAmount(*value, m.unit);
  // A moveNumber reading is a level, so it never gets "a day" even when its period is daily.
  if (m.period == Period::day) return formatAmount(*value, m.unit) + " a day";
  return formatAmount(*value, m.unit);
}

std::string weekStatusText(const Measure& m, const WeekResult& result) {
  if (m.kind == MeasureKind::doneOrNot)
    return result.actual && *result.actual >= 1 ? "Done" : "Not done yet";
  if (!result.actual) return "No check-in yet this week";
  const double actual = *result.actual;
  const std::string amount = formatAmount(actual, m.unit);
  // The target is a bare number because each sentence below already names the unit through the
  // amount.
  const std::string target = formatNumber(m.target);
  const bool daily = m.period == Period::day;
  switch (m.kind) {
    case MeasureKind::howOften:
    case MeasureKind::howMuch:
      if (daily) return "Averaging " + amount + " a day this week (target " + target + ")";
      // For example 3 of a 4-day target gives "3 of 4 days this week"; money gives "$40 of $100
      // this week".
      return bareOrMoney(actual, m.unit) + " of " + formatAmount(m.target, m.unit) + " this week";
    case MeasureKind::stayUnder:
      if (daily) return "Averaging " + amount + " a day this week (limit " + target + ")";
      return amount + " so far this week (limit " + target + ")";
    case MeasureKind::moveNumber:
      return "Now at " + amount + ", heading for " + target;
    case MeasureKind::howItFeels:
      return std::string(feelingWord(actual)) + " so far this week";
    case MeasureKind::doneOrNot:
      break;
  }
  return "";
}

}  // namespace lumaro
