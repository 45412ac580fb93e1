/*
 * Builds the check-in dialog's data from a plan and its score index. buildCheckInList picks which
 * measure ids the dialog shows, and buildCheckInRows turns those ids into rows grouped by goal for
 * one chosen day. rowOf fills each row by asking the index for the measure's week result, pace,
 * latest reading and day total, and wording them through the wording helpers. The chosen day is
 * first clamped between the earliest start of the goals shown and the reference day. That clamped
 * day, not the requested one, reaches every row and the day phrase.
 */
#include "views/check_in.h"

#include <algorithm>
#include <cctype>

#include "content/scorecards.h"
#include "scoring/scoring.h"
#include "store/list_edits.h"
#include "views/goal_order.h"
#include "views/latest_check_in.h"
#include "wording/dates.h"
#include "wording/due.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"
#include "wording/pace.h"
#include "wording/quick_amounts.h"

namespace lumaro {
namespace {

// The wording's own texts are plain ASCII, so the C locale's case is enough here.
std::string lowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Upper-cases only the first character, so "today" becomes "Today" for the day total label; an
// empty string comes back unchanged.
std::string capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// Any unit isMoneyUnit accepts is shown as the word "dollars"; every other unit goes through
// trimmedUnit.
std::string unitWord(const Measure& measure) {
  return isMoneyUnit(measure.unit) ? std::string("dollars") : std::string(trimmedUnit(measure.unit));
}

// A quick amount as its button shows it: with a dollar sign for money, a bare
// number otherwise.
std::string plusText(double amount, const Measure& measure) {
  return "+" + (isMoneyUnit(measure.unit) ? formatAmount(amount, measure.unit) : formatNumber(amount));
}

// The week result, pace and latest reading are all taken at `ref`, while only the day total and
// the startsLater note use the chosen `day`.
CheckInRow rowOf(const ScoreIndex& index, const Measure& measure, const Goal& goal, const DateKey& day,
                 const DateKey& ref) {
  const MeasureView view = measureView(index, measure, goal, ref);
  const MeasureDays* days = checkInDaysOf(index, measure.id);
  // A measure counts as done only when the index holds check-in days for it with a first done day;
  // with no days at all it is not done.
  const bool done = days && days->firstDone.has_value();

  CheckInRow row;
  row.measureId = measure.id;
  row.kind = measure.kind;
  row.label = measure.label;
  row.unit = unitWord(measure);
  row.money = isMoneyUnit(measure.unit);
  row.status = weekStatusText(measure, view.soFarResult);
  // Only a one-time thing not yet done gets the days left. The flag tells daysLeftText whether ref
  // is already past the goal's end, and the text is lower-cased so it reads as a clause, e.g. ",
  // 75 days left".
  if (measure.kind == MeasureKind::doneOrNot && !done) {
    const Pace pace = goalPace(index, goal, ref);
    row.status += ", " + lowerCased(daysLeftText(pace.daysLeft, ref > goal.endDate));
  }
  if (measure.kind == MeasureKind::moveNumber) {
    const std::optional<LatestCheckIn> latest = latestCheckIn(index, measure.id, ref);
    if (latest) row.latest = latest->value;
    // The phrase ends with the latest reading's date when there is one, e.g. "From 90 to 80 kg.
    // Last reading on Dec 1.", and with a bare full stop otherwise.
    row.phrase = measurePhrase(measure, goal.endDate) +
                 (latest ? ". Last reading on " + shortDate(latest->date) + "." : ".");
  }
  const bool runningTotal = measure.kind == MeasureKind::howOften || measure.kind == MeasureKind::howMuch ||
                            measure.kind == MeasureKind::stayUnder;
  // Only daily running totals show the chosen day's sum, and only when dayTotal returns a value;
  // two check-ins of 3000 and 500 on the day before ref read "Yesterday: 3,500 steps".
  if (runningTotal && measure.period == Period::day)
    if (const std::optional<double> sum = dayTotal(index, measure.id, day))
      row.dayTotal = capitalised(dayPhrase(day, ref)) + ": " + formatAmount(*sum, measure.unit);
  // A day before the goal's start still gets a row, with a note asking for a later day.
  if (day < goal.startDate) row.startsLater = "This goal starts " + shortDate(goal.startDate) + ". Pick a later day.";
  row.done = measure.kind == MeasureKind::doneOrNot && done;
  row.negative = measure.kind == MeasureKind::moveNumber;
  // Each quick amount carries button text and a spoken form, e.g. "+$20" and "Add $20" for money,
  // or "+5" for a plain number.
  if (measure.kind == MeasureKind::howMuch)
    for (double amount : quickAmounts(measure))
      row.quick.push_back({amount, plusText(amount, measure), "Add " + formatAmount(amount, measure.unit)});
  return row;
}

}  // namespace

// Counts days from ref to day, so a day one before ref reads "yesterday"; later days and any
// earlier day read "on" with the short date.
std::string dayPhrase(const DateKey& day, const DateKey& ref) {
  const int apart = daysBetween(ref, day);
  if (apart == 0) return "today";
  if (apart == -1) return "yesterday";
  return "on " + shortDate(day);
}

CheckInList buildCheckInList(const Plan& plan, const ScoreIndex& index, const DateKey& ref,
                             const CheckInListArgs& args) {
  // A single measure is "gone" when it or its goal is missing from the plan; its goal's state and
  // whether it is due are not checked, so a measure of a goal in Later is still "ready".
  if (args.measureId) {
    const Measure* measure = findById(plan.measures, *args.measureId);
    if (!measure || !findById(plan.goals, measure->goalId)) return {"single", "gone", {}};
    return {"single", "ready", {measure->id}};
  }
  std::vector<std::string> due;
  std::vector<std::string> every;
  // Active goals are walked in goal order, and each goal's measures in the index's order, so `due`
  // keeps the same order as `every`.
  for (const Goal* goal : activeGoalsInOrder(plan))
    for (const Measure* measure : measuresOf(index, goal->id)) {
      every.push_back(measure->id);
      if (checkInDue(index, *measure, *goal, ref)) due.push_back(measure->id);
    }
  // The checks run in this order on purpose: an empty plan wins over `anyway`, and any due measure
  // wins over it, so `anyway` widens the list only when nothing is due.
  if (every.empty()) return {"all", "noGoals", {}};
  if (!due.empty()) return {"all", "ready", due};
  if (args.anyway) return {"all", "anyway", every};
  return {"all", "nothingDue", {}};
}

CheckInRows buildCheckInRows(const Plan& plan, const ScoreIndex& index, const DateKey& ref,
                             const CheckInRowsArgs& args) {
  // The measures still in the plan, grouped by goal in the order given.
  struct Group {
    const Goal* goal;
    std::vector<const Measure*> measures;
  };
  std::vector<Group> groups;
  // Unknown ids and ids whose goal is gone are skipped. A group is made at the first id of its
  // goal, so groups follow each goal's first appearance and measures keep the order given.
  for (const std::string& id : args.measureIds) {
    const Measure* measure = findById(plan.measures, id);
    const Goal* goal = measure ? findById(plan.goals, measure->goalId) : nullptr;
    if (!goal) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [goal](const Group& g) { return g.goal == goal; });
    if (group == groups.end()) groups.push_back({goal, {measure}});
    else group->measures.push_back(measure);
  }

  // The earliest day is the earliest start of the goals shown, or today when
  // they all start later; a day outside the range moves to its nearest end.
  DateKey earliest = ref;
  // `earliest` starts at ref and only moves back, so it never passes ref and std::clamp always
  // gets low <= high. With a goal starting Oct 5 and ref Dec 16, a request for Jan 1 becomes Dec
  // 16 and one for 2020 becomes Oct 5.
  for (const Group& group : groups) earliest = std::min(earliest, group.goal->startDate);
  const DateKey day = std::clamp(args.day.value_or(ref), earliest, ref);

  CheckInRows rows;
  rows.today = ref;
  rows.heading = std::string(weekdayName(ref)) + ", " + shortDate(ref);
  rows.earliest = earliest;
  rows.day.key = day;
  rows.day.phrase = dayPhrase(day, ref);
  // The note compares against the start of ref's week. With ref on Wednesday Dec 16, Dec 13 gets
  // it but Dec 15 does not.
  if (day < weekOf(ref)) rows.day.savedEarlier = "Saved for " + shortDate(day) + ", in an earlier week";
  // Levels 1 to 5, each with its word and value from ratingWord and faceValue; level 1 reads
  // "Rough" and level 5 is worth 100.
  for (int level = 1; level <= 5; ++level) rows.faces.push_back({level, std::string(ratingWord(level)), faceValue(level)});
  for (const Group& group : groups) {
    // The group shows its goal's scorecard under the name the plan gives that scorecard.
    CheckInGroup shown{group.goal->id, group.goal->name, scorecardOf(plan, group.goal->scorecardId).name, {}};
    for (const Measure* measure : group.measures) shown.rows.push_back(rowOf(index, *measure, *group.goal, day, ref));
    rows.groups.push_back(std::move(shown));
  }
  return rows;
}

}  // namespace lumaro
