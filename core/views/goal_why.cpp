// "Why this score": what the last completed week's goal score is made of.
// A goal's week score is the plain mean of its measures' scores, each
// measure without a score left out; so each scored measure weighs one part
// in as many as have a score.
#include "content/vocabulary.h"
#include "scoring/calendar.h"
#include "scoring/week_result.h"
#include "views/goal.h"
#include "views/goal_parts.h"
#include "wording/dates.h"
#include "wording/measure_words.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// Returns the vocabulary term's business wording, or the key itself when there is no term.
std::string business(std::string_view key) {
  const VocabularyTerm* term = vocabularyTerm(key);
  return std::string(term ? term->business : key);
}

}  // namespace

GoalWhy goalWhy(const ScoreIndex& index, const Goal& goal, const DateKey& today) {
  GoalWhy why;
  const WeekKey week = pastWeeks(1, today).front();
  why.week = shortDate(week) + " to " + shortDate(weekEndOf(week));
  // For a week before the goal's start week no measure is scored: each gets an empty WeekResult,
  // so every row falls to the no-score branch, and the summary says the goal had not started.
  const bool started = week >= weekOf(goal.startDate);

  std::vector<const Measure*> measures = measuresInOrder(index, goal.id);
  std::vector<WeekResult> results;
  int scored = 0;
  double sum = 0;
  for (const Measure* m : measures) {
    // results stays aligned with measures by index, and the loop below reads results[i] for
    // measures[i].
    results.push_back(started ? weekResult(*m, index, week, {.through = {}, .goalEnd = goal.endDate}) : WeekResult{});
    if (results.back().score) {
      ++scored;
      sum += *results.back().score;
    }
  }
  // With no scored measure, why.score stays empty and no division by zero happens.
  if (scored > 0) why.score = sum / scored;

  const std::string measureTerm = business("measure");
  for (std::size_t i = 0; i < measures.size(); ++i) {
    const Measure& m = *measures[i];
    const WeekResult& result = results[i];
    GoalWhyRow row;
    row.measureId = m.id;
    row.label = m.label;
    row.result = result.actual ? readingText(m, result.actual) : std::string("No check-in");
    row.score = result.score;
    row.scoreText = scoreText(result.score);
    if (result.score) {
      // Each scored measure gets an equal share. With three measures and two scored, each scored
      // row weighs 0.5 and its text comes from scoreText(50).
      row.weight = 1.0 / scored;
      const std::string weight = scoreText(row.weight * 100);
      row.everyday = row.result + " came to " + row.scoreText + " of my target. It weighs " + weight +
                     " of this goal's score.";
      row.business = measureTerm + ": actual " + row.result + ", " + row.scoreText + " of target, weight " + weight + ".";
    } else {
      // The same no-score branch covers both cases, and started picks the wording.
      row.everyday = started ? "No check-in that week, so it does not count this time."
                             : "The goal had not started that week.";
      row.business = measureTerm + ": no actual for the period, weight 0%.";
    }
    why.rows.push_back(std::move(row));
  }

  const std::string period = "Last week, " + why.week + ", ";
  if (why.score) {
    why.summary = period + "came to " + scoreText(why.score) +
                  ". Each way to know with a check-in that week weighs the same.";
    why.business = business("goal") + " score for the " + lowerFirst(business("evaluate")) + ": the plain mean of its " +
                   lowerFirst(measureTerm) + " scores, " + scoreText(why.score) + ".";
  } else {
    why.summary = period + (started ? "has no score: no way to know had a check-in." : "came before this goal started.");
    why.business = business("goal") + " score for the " + lowerFirst(business("evaluate")) + ": none, no " +
                   lowerFirst(measureTerm) + " had an actual.";
  }
  return why;
}

}  // namespace lumaro
