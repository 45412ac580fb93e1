/*
 * Turns one goal sentence into a GoalDraft through a fixed pipeline. The sentence is cleaned,
 * normalised, matched to topics and word stems, and scored against the goal library. It is then
 * read for a length in weeks, a guessed measure, and one-time or feeling cues. These readings are
 * gathered in a SentenceReading, which feeds the scorecard and area choices here and the measure
 * drafting in draftMeasures. Each step must therefore run after the fields it reads have been set.
 */
#include "drafting/sentence_reader.h"

#include <algorithm>

#include "content/scorecards.h"
#include "drafting/draft_measures.h"
#include "drafting/goal_length.h"
#include "drafting/goal_words.h"
#include "drafting/library_match.h"
#include "drafting/sentence_text.h"
#include "drafting/word_scan.h"

namespace lumaro {
namespace {

using namespace drafting;

// The scorecard the words point to most: its topics' scores and a little for
// its best-fitting library goal; Healthy Me when nothing points anywhere.
ScorecardId chooseScorecard(const std::vector<TopicMatch>& topics, const std::vector<LibraryFit>& fits) {
  // Healthy Me stays whenever every total is 0. A tie keeps the scorecard met first in
  // kScorecardIds, because only a strictly higher total takes over.
  ScorecardId chosen = ScorecardId::healthy;
  double highest = 0;
  for (ScorecardId id : kScorecardIds) {
    double total = 0;
    for (const TopicMatch& topic : topics)
      if (topicScorecard(*topic.rule) == id) total += topic.score;
    double best = 0;
    // Only library goals of this scorecard count, and only if they have at least one matched word
    // and a score of 2 or more; of those, only the best counts.
    for (const LibraryFit& fit : fits)
      if (fit.goal->scorecardId == id && fit.words > 0 && fit.score >= 2) best = std::max(best, fit.score);
    // The library share is capped: a best fit scoring 2 adds 0.5, and any score of 3 or more adds
    // 0.75, so topic hits can outweigh it.
    total += std::min(0.75, best / 4);
    if (total > highest) {
      highest = total;
      chosen = id;
    }
  }
  return chosen;
}

std::string chooseArea(const SentenceReading& reading, const std::optional<LibraryFit>& library) {
  const std::vector<std::string>& areas = builtInScorecard(reading.scorecard).areas;
  std::string area;
  std::vector<TopicMatch> topics = strongestTopics(reading.topics, reading.scorecard);
  // The strongest topic within the chosen scorecard gives the area; without one, the library
  // goal's area is used.
  if (!topics.empty()) area = topics.front().rule->area;
  else if (library) area = library->goal->area;
  // A library goal with matched words and a score of at least 3 overrides the topic's area.
  if (library && library->words > 0 && library->score >= 3) area = library->goal->area;
  // An area the scorecard does not list falls back to the scorecard's first area, or to an empty
  // string if it lists none. This covers a topic or library goal from another scorecard when the
  // caller fixed the scorecard.
  if (std::find(areas.begin(), areas.end(), area) == areas.end()) area = areas.empty() ? "" : areas.front();
  return area;
}

// A one-time goal keeps no habit read from "every day", and no count it is
// to reach by a date ("run a 5k by June" is done once, not counted).
bool dropsGuess(const SentenceReading& reading) {
  // Only a one-time goal with a guessed measure can lose it. A soft guess always goes; a firm one
  // goes only in the count case below.
  if (!reading.oneTime || !reading.guess) return false;
  if (reading.guess->soft) return true;
  const Measure& m = reading.guess->measure;
  // The count case needs a named date, a deadline word, a number moved up from 0 and a unit other
  // than dollars, so a dollar total counted from 0 by a date is kept.
  return reading.weeks && holdsAnyPhrase(reading.normalised, {"by", "before", "within", "until", "till"}) &&
         m.kind == MeasureKind::moveNumber && m.start && *m.start == 0 && m.unit != "dollars";
}

}  // namespace

Measure genericMeasure() {
  Measure m;
  m.kind = MeasureKind::howOften;
  m.role = MeasureRole::doing;
  m.label = "Days I worked on this";
  m.unit = "days";
  m.period = Period::week;
  m.target = 3;
  return m;
}

GoalDraft readGoalSentence(std::string_view sentence, std::optional<ScorecardId> scorecard, const DateKey& today) {
  const std::string cleaned = cleanSentence(sentence);
  SentenceReading reading;
  reading.normalised = normaliseText(cleaned);
  reading.topics = matchTopics(reading.normalised);
  reading.stems = wordStems(reading.normalised);
  const std::vector<LibraryFit> fits = libraryFits(reading.stems, reading.topics);
  // A scorecard from the caller wins; otherwise the topics and library fits choose one.
  reading.scorecard = scorecard ? *scorecard : chooseScorecard(reading.topics, fits);
  reading.weeks = weeksNamed(reading.normalised, today);
  reading.guess = guessMeasure(reading.normalised, sentenceNumbers(reading.normalised));
  reading.oneTime = isOneTimeGoal(reading.normalised);
  if (dropsGuess(reading)) reading.guess.reset();
  // A guess dropped above never makes the goal a feeling goal, since a one-time goal is excluded
  // here too.
  reading.feeling = !reading.guess && !reading.oneTime && isFeelingGoal(reading.normalised);

  const std::optional<LibraryFit> library = chooseLibraryGoal(reading, fits);
  const bool feelingGuess = reading.guess && reading.guess->measure.kind == MeasureKind::howItFeels;
  // For "Be 80% happy with my sleep", the guessed measure is howItFeels and pleasedWithPhrase
  // yields "my sleep", so the name becomes "Feel good about my sleep"; all other sentences take
  // their name from goalName.
  const std::optional<std::string> pleased = feelingGuess ? pleasedWithPhrase(reading.normalised) : std::nullopt;
  reading.name = pleased ? "Feel good about " + *pleased : goalName(cleaned);

  // draftMeasures reads the finished reading, including the name and the feeling flag, so it runs
  // only after they are set.
  DraftMeasures measures = draftMeasures(reading, library);
  GoalDraft draft;
  draft.scorecardId = reading.scorecard;
  draft.area = chooseArea(reading, library);
  draft.name = reading.name;
  draft.want = goalWant(cleaned);
  draft.why = "";
  // When no date is named, the goal is given 12 weeks.
  draft.weeks = reading.weeks ? *reading.weeks : 12;
  draft.rhythm = *measures.rhythm;
  draft.measures = std::move(measures.measures);
  draft.firstAction = std::move(measures.firstAction);
  draft.libraryId = std::move(measures.libraryId);
  return draft;
}

}  // namespace lumaro
