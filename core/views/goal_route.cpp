/*
 * Builds the goal page's route sections. goalAdjust uses the first waiting course correction for
 * the goal: it parses each option's stored JSON change, keeps those optionWords says still apply
 * and words them with routeOption. Without one, it gives a recent-approval or default text and
 * hand-made choices. goalEvaluate scores each week of the goal's span with goalWeekScore,
 * summarises the scores with evaluateSummary and adds one measureLine per measure.
 */
#include "views/goal_route.h"

#include <rapidjson/document.h>

#include "plan/json_object.h"
#include "scoring/calendar.h"
#include "scoring/rounding.h"
#include "scoring/week_result.h"
#include "scoring/week_scores.h"
#include "store/list_edits.h"
#include "views/goal_parts.h"
#include "views/proposal_words.h"
#include "wording/dates.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"
#include "wording/pace.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

using rapidjson::Value;

// Gives an empty string when the field is missing or is not a string, so the descriptions still
// read as sentences.
std::string textField(const Value& change, const char* name) {
  const Value* found = field(change, name);
  return found && found->IsString() ? std::string(textOf(*found)) : std::string();
}

// Starts from the label-based spoken text and an "Approved" toast; each known change type then
// fills the description, and some also replace the toast. An unknown type keeps the empty
// description.
RouteOption routeOption(const Plan& plan, const Goal& goal, const ProposalOption& option, const Value& change) {
  RouteOption shown{option.id, option.label, "", "Approve: " + option.label, "Approved"};
  const std::string_view type = changeTypeOf(change);
  if (type == "addAction") {
    shown.description = "Adds \"" + textField(change, "text") + "\" to this goal's Me Actions.";
    shown.toast = "Me Action added";
  } else if (type == "moveDate") {
    const std::string date = shortDate(textField(change, "endDate"));
    shown.description = "Moves the end date from " + shortDate(goal.endDate) + " to " + date + ".";
    shown.toast = "Date moved to " + date;
  } else if (type == "setTarget") {
    // The new target is worded from a copy of the measure that carries it, next to the current
    // wording. A missing measure or a non-number target falls back to a plain line.
    const Measure* measure = findById(plan.measures, textField(change, "measureId"));
    const Value* target = field(change, "target");
    if (measure && target && target->IsNumber()) {
      Measure changed = *measure;
      changed.target = target->GetDouble();
      shown.description = "My target becomes " + lowerFirst(measurePhrase(changed, goal.endDate)) + ". It is " +
                          lowerFirst(measurePhrase(*measure, goal.endDate)) + " now.";
      shown.toast = "My target is now " + formatNumber(changed.target);
    } else {
      shown.description = "Changes my target.";
    }
  } else if (type == "addMeDo") {
    shown.description = "Adds the Me Do \"" + textField(change, "item") + "\".";
  } else if (type == "addGoal") {
    const Value* draft = field(change, "draft");
    shown.description = "Adds the goal \"" + (draft ? textField(*draft, "name") : std::string()) + "\".";
  } else if (type == "batch") {
    const Value* changes = field(change, "changes");
    // A missing or non-array changes list counts as 0.
    const std::size_t n = changes && changes->IsArray() ? changes->Size() : 0;
    shown.description = "Makes " + std::to_string(n) + " changes to my plan.";
  } else if (type == "open") {
    shown.description = "Opens the screen where you can decide.";
  }
  return shown;
}

// The latest approved course correction of the goal, when it was decided 0 to 14 days ago.
std::optional<std::string> recentAdjustment(const Plan& plan, const Goal& goal, const DateKey& today) {
  // Keeps the approved correction with the latest decidedAt; any without a decision time are
  // ignored.
  std::optional<Time> latest;
  for (const Proposal& p : plan.proposals)
    if (p.kind == ProposalKind::courseCorrection && p.state == ProposalState::approved && p.goalId == goal.id &&
        p.decidedAt && (!latest || *p.decidedAt > *latest))
      latest = p.decidedAt;
  if (!latest) return std::nullopt;
  const DateKey day = dayKey(*latest);
  const int ago = daysBetween(day, today);
  // A decision dated after today is dropped too. With today Dec 16, Dec 2 is 14 days ago and
  // shows, while Dec 1 is 15 days ago and does not.
  if (ago < 0 || ago > 14) return std::nullopt;
  const std::string when = ago == 0 ? "today" : ago == 1 ? "yesterday" : "on " + shortDate(day);
  return "You adjusted the route " + when + ". Give it a little time, or make another change here.";
}

// Collects each week from the start date's week whose end falls on or before the end date; a goal
// too short for one full week still gets its first week. Nov 2 to Nov 15 gives two weeks.
std::vector<WeekKey> weeksOf(const Goal& goal) {
  std::vector<WeekKey> weeks;
  for (WeekKey week = weekOf(goal.startDate); weekEndOf(week) <= goal.endDate; week = addDays(week, 7))
    weeks.push_back(week);
  if (weeks.empty()) weeks.push_back(weekOf(goal.startDate));
  return weeks;
}

std::string periodWord(Period period) { return period == Period::week ? "a week" : "a day"; }

// Scores each week, passing the goal's end date twice, and keeps only the weeks with an actual.
// Done-or-not uses whether any week reached 1, a moving number uses the last week's actual, and
// the other kinds use the mean.
std::string measureLine(const Measure& m, const ScoreIndex& index, const Goal& goal,
                        const std::vector<WeekKey>& weeks) {
  std::vector<double> actuals;
  for (const WeekKey& week : weeks) {
    const WeekResult result = weekResult(m, index, week, {goal.endDate, goal.endDate});
    if (result.actual) actuals.push_back(*result.actual);
  }
  const std::string label = trimmedOf(m.label);
  if (actuals.empty()) return label + ": no check-ins";
  double sum = 0;
  bool anyDone = false;
  for (double a : actuals) {
    sum += a;
    anyDone = anyDone || a >= 1;
  }
  const double mean = sum / static_cast<double>(actuals.size());
  const std::string phrase = lowerFirst(measurePhrase(m, std::nullopt));
  switch (m.kind) {
    case MeasureKind::doneOrNot: return label + (anyDone ? ": done" : ": not done");
    case MeasureKind::moveNumber: {
      std::string line = label + ": " + formatAmount(actuals.back(), m.unit) + " at the end, aiming for " +
                         formatAmount(m.target, m.unit);
      if (m.start) line += " from " + formatAmount(*m.start, m.unit);
      return line;
    }
    case MeasureKind::howItFeels:
      return label + ": " + lowerFirst(std::string(feelingWord(mean))) + " on average, aiming for " + phrase;
    default: {
      // Rounds half-up to one decimal: weekly actuals of 2 and 1 read as 1.5.
      const double shown = roundHalfUp(mean * 10) / 10;
      return label + ": " + formatAmount(shown, m.unit) + " " + periodWord(m.period) + " on average, against " + phrase;
    }
  }
}

}  // namespace

// A waiting course correction takes precedence: only the first match in plan order is used, and no
// hand-made choices are added. Otherwise lowerTarget is offered only when the caller passes a
// measure id found in the plan.
GoalAdjust goalAdjust(const Plan& plan, const ScoreIndex& index, const Goal& goal, const DateKey& today,
                      const std::optional<std::string>& lowerTargetMeasureId) {
  GoalAdjust adjust;
  const Proposal* waiting = nullptr;
  for (const Proposal& p : plan.proposals)
    if (p.kind == ProposalKind::courseCorrection && p.state == ProposalState::waiting && p.goalId == goal.id) {
      waiting = &p;
      break;
    }
  if (waiting) {
    adjust.text = waiting->reason;
    adjust.proposalId = waiting->id;
    for (const ProposalOption& option : waiting->options) {
      rapidjson::Document change;
      // The full-precision parse keeps numbers such as targets exact; an option whose change is
      // not a JSON object is skipped.
      change.Parse<rapidjson::kParseFullPrecisionFlag>(option.change.c_str(), option.change.size());
      if (change.HasParseError() || !change.IsObject()) continue;
      // An option the store would refuse is left off, as on the card.
      if (!optionWords(plan, index, today, static_cast<const Value&>(change)).applies) continue;
      adjust.options.push_back(routeOption(plan, goal, option, change));
    }
    return adjust;
  }
  adjust.text = recentAdjustment(plan, goal, today)
                    .value_or("Plans meet real life. Pick one change so this goal fits the weeks ahead.");
  const Pace pace = goalPace(index, goal, today);
  adjust.choices.push_back({"action", "Add a Me Action", "Give this goal one small next step."});
  adjust.choices.push_back({"moveDate", "Move the date",
                            "Give it more time. It ends " + shortDate(goal.endDate) + " now, " +
                                lowerFirst(daysLeftText(pace.daysLeft)) + "."});
  if (lowerTargetMeasureId)
    if (const Measure* m = findById(plan.measures, *lowerTargetMeasureId))
      adjust.choices.push_back({"lowerTarget", "Lower my target",
                                "Make this week reachable. My target is " +
                                    lowerFirst(measurePhrase(*m, goal.endDate)) + " now."});
  return adjust;
}

// Averages only the scored weeks. The best run counts consecutive weeks that round half-up to 70
// or more, and any lower or missing week resets it. Example: 80, 75, missing, 72 give a mean of
// 75.67, read as 76%, and a best run of 2.
std::string evaluateSummary(const std::string& goalName, const std::vector<std::optional<double>>& weekScores) {
  const std::size_t n = weekScores.size();
  const std::string span = n == 1 ? "one week" : std::to_string(n) + " weeks";
  double sum = 0;
  int scored = 0, run = 0, best = 0;
  for (const std::optional<double>& score : weekScores) {
    if (score) {
      sum += *score;
      ++scored;
    }
    run = score && roundHalfUp(*score) >= 70 ? run + 1 : 0;
    best = std::max(best, run);
  }
  if (scored == 0)
    return "You gave " + goalName + " " + span +
           " and never checked in on it. That is an answer too: it may not be the goal for right now.";
  const double average = sum / scored;
  const std::string came = std::string(faceWord(faceFor(average))) + " at " + scoreText(average);
  // A single week gets the short form without check-in counts.
  if (n == 1) return "You gave " + goalName + " " + span + ". It came out " + came + ".";
  std::string text = "You gave " + goalName + " " + span + ". Over them it came out " + came + ", with check-ins in " +
                     std::to_string(scored) + " of " + std::to_string(n) + " weeks";
  // A run is mentioned only when it is at least two weeks long and the goal has more than two
  // weeks.
  if (best >= 2 && n > 2) text += " and a best run of " + std::to_string(best) + " weeks at Good or better";
  return text + ".";
}

GoalEvaluate goalEvaluate(const ScoreIndex& index, const Goal& goal) {
  GoalEvaluate evaluate;
  const std::vector<WeekKey> weeks = weeksOf(goal);
  std::vector<std::optional<double>> scores;
  double sum = 0;
  int scored = 0;
  for (const WeekKey& week : weeks) {
    scores.push_back(goalWeekScore(index, goal, week, goal.endDate));
    if (scores.back()) {
      sum += *scores.back();
      ++scored;
    }
  }
  // With no scored week the average stays unset, and the face is taken from that unset value.
  if (scored > 0) evaluate.average = sum / scored;
  evaluate.face = faceFor(evaluate.average);
  const std::string name = trimmedOf(goal.name);
  evaluate.text = "This goal's time was up on " + shortDate(goal.endDate) + ". " + evaluateSummary(name, scores);
  for (const Measure* m : measuresInOrder(index, goal.id)) evaluate.lines.push_back(measureLine(*m, index, goal, weeks));
  evaluate.doneToast = name + " is done. 25 points for seeing it through.";
  return evaluate;
}

}  // namespace lumaro
