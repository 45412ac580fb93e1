#include "views/new_goal.h"

#include <algorithm>
#include <cmath>

#include "content/measure_kinds.h"
#include "content/scorecards.h"
#include "drafting/first_step_ideas.h"
#include "drafting/sentence_examples.h"
#include "scoring/calendar.h"
#include "store/store_text.h"
#include "wording/dates.h"

namespace lumaro {
namespace {

// This offers the standard periods, plus the card's own length when it is none of them. A card
// length of 10 weeks that no period has gets its own label and is sorted in by weeks.
std::vector<CardLength> offeredLengths(double weeks) {
  std::vector<CardLength> lengths;
  for (const EvaluatePeriod& period : evaluatePeriods()) lengths.push_back({double(period.weeks), std::string(period.label)});
  const bool offered = std::any_of(lengths.begin(), lengths.end(), [&](const CardLength& l) { return l.weeks == weeks; });
  // An infinite or NaN length is never added as an offer.
  if (!offered && std::isfinite(weeks)) {
    lengths.push_back({weeks, evaluateLabel(weeks)});
    // The sort is stable, so the standard periods keep their relative order.
    std::stable_sort(lengths.begin(), lengths.end(),
                     [](const CardLength& a, const CardLength& b) { return a.weeks < b.weeks; });
  }
  return lengths;
}

std::optional<std::string> listProblemOf(const std::vector<MeasureDraft>& measures) {
  if (measures.empty()) return "Add at least one way to know, with a target.";
  const bool acts = std::any_of(measures.begin(), measures.end(),
                                [](const MeasureDraft& m) { return m.role == MeasureRole::doing; });
  if (!acts)
    return "Make at least one of these a What I do, so there is always something you can act on this week.";
  return std::nullopt;
}

// Zero problems gives an empty line, one gives the singular sentence, and 3 gives "3 things above
// still need filling in.".
std::string problemsLineOf(int count) {
  if (count == 0) return "";
  if (count == 1) return "One thing above still needs filling in.";
  return std::to_string(count) + " things above still need filling in.";
}

// This copies the card into a draft with trimmed text and each measure converted by
// measureOfDraft.
GoalDraft draftOf(const GoalCard& card) {
  GoalDraft draft;
  draft.scorecardId = card.scorecardId;
  draft.alsoIn = card.alsoIn;
  draft.area = card.area;
  draft.name = trimmedText(card.name);
  draft.want = trimmedText(card.want);
  draft.why = trimmedText(card.why);
  draft.weeks = card.weeks;
  draft.rhythm = card.rhythm;
  for (const MeasureDraft& measure : card.measures) draft.measures.push_back(measureOfDraft(measure));
  std::string first = trimmedText(card.firstAction);
  // A first action that is blank after trimming stays unset rather than empty.
  if (!first.empty()) draft.firstAction = std::move(first);
  draft.libraryId = card.libraryId;
  return draft;
}

}  // namespace

GoalCard freshGoalCard(const Plan& plan, ScorecardId scorecard) {
  GoalCard card;
  card.scorecardId = scorecard;
  const Scorecard resolved = scorecardOf(plan, scorecard);
  // A scorecard with no areas leaves the card's area at its default.
  if (!resolved.areas.empty()) card.area = resolved.areas.front();
  card.measures.push_back(newMeasureDraft("mf0", MeasureKind::howOften, MeasureRole::doing));
  return card;
}

NewGoalView buildNewGoal(const Plan& plan, const ScoreIndex&, const DateKey& today, const NewGoalArgs& args) {
  const GoalCard& card = args.card;
  NewGoalView view;
  // A route scorecard, when given, chooses the examples over the card's own scorecard.
  for (std::string_view example : sentenceExamples(args.routeScorecard.value_or(card.scorecardId)))
    view.examples.emplace_back(example);

  // The bound keeps 7 times the weeks inside an int after rounding, so 100000 weeks is 700000
  // days; 12 weeks ends 84 days after today.
  const bool dated = std::isfinite(card.weeks) && std::abs(card.weeks) <= 100000;
  if (dated) view.endDate = addDays(today, static_cast<int>(std::lround(7 * card.weeks)));
  view.endLabel = cardEndLabel(today, card.weeks);
  view.lengths = offeredLengths(card.weeks);

  int fieldProblems = 0;
  // Measure forms get the end date only when the length gave one.
  const std::optional<DateKey> endDate = dated ? std::optional<DateKey>(view.endDate) : std::nullopt;
  for (std::size_t i = 0; i < card.measures.size(); ++i) {
    const MeasureDraft& measure = card.measures[i];
    std::string title = trimmedText(measure.label);
    // An unnamed second measure is titled "Way to know 2".
    if (title.empty()) title = "Way to know " + std::to_string(i + 1);
    CardMeasure row{measure.key, std::move(title), measureForm(measure, endDate)};
    fieldProblems += row.form.problems.count();
    view.measures.push_back(std::move(row));
  }
  if (trimmedText(card.name).empty()) view.nameProblem = "Give your goal a short name, like \"Get regular exercise\".";
  view.listProblem = listProblemOf(card.measures);
  view.problemCount = int(view.nameProblem.has_value()) + int(view.listProblem.has_value()) + fieldProblems;
  view.problemsLine = problemsLineOf(view.problemCount);

  const std::string scorecardName = scorecardOf(plan, card.scorecardId).name;
  // The notice shows only when the scorecard is already at its cap of active goals; the toast
  // below is filled in every case.
  if (activeGoalsIn(plan, card.scorecardId) >= kActiveGoalsPerScorecard)
    view.laterNotice = "Six goals are already active in " + scorecardName + ", so this one will be saved to Later.";
  view.laterToast = "Saved to Later. Six goals are already active in " + scorecardName + ".";

  view.ideas = firstStepIdeas(card.libraryId, card.name, card.want, card.scorecardId);
  view.smart = smartReport(SmartCard{card.name, card.want, card.why, card.area, card.weeks, card.rhythm,
                                     view.endLabel, card.measures});
  // Any problem leaves the draft unset, so nothing incomplete can be saved from this view.
  if (view.problemCount == 0) view.draft = draftOf(card);
  return view;
}

}  // namespace lumaro
