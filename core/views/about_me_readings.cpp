/*
 * Derives readings from the stored answers: trait means and levels, answer counts, the
 * lowest-rated focus tags, style sentences, trimmed goal lines, the number of goal boxes and a
 * whole-number mood. Each function walks a content table in its own order and looks answers up by
 * id, so the result order follows the table, not the answer map. The functions are independent and
 * share no state.
 */
#include "views/about_me_readings.h"

#include <algorithm>
#include <cmath>

#include "content/question_sets.h"
#include "plan/js_text.h"

namespace lumaro {

std::string_view nameOf(TraitLevel level) {
  switch (level) {
    case TraitLevel::low: return "low";
    case TraitLevel::middle: return "middle";
    case TraitLevel::high: return "high";
  }
  // Reached only for a value outside the three named levels.
  return "middle";
}

std::vector<TraitReading> readTraits(const OrderedMap<double>& personality) {
  std::vector<TraitReading> readings;
  for (const Trait& trait : traits()) {
    TraitReading reading{trait.key, std::nullopt, std::nullopt, 0};
    double sum = 0;
    int items = 0;
    for (const PersonalityItem& item : personalityItems()) {
      if (item.trait != trait.key) continue;
      ++items;
      const double* answer = answerOf(personality, item.id);
      // Missing answers and answers outside 1 to 5 are both left out of the count, so the trait
      // gets no level.
      if (!answer || *answer < 1 || *answer > 5) continue;
      // Reverse items are flipped, so 2 counts as 4.
      sum += item.reverse ? 6 - *answer : *answer;
      ++reading.answered;
    }
    if (reading.answered == items && items > 0) {
      const double mean = sum / items;
      reading.mean = mean;
      // The bounds are strict: a mean of exactly 3.5 or 2.5 is middle.
      reading.level = mean > 3.5 ? TraitLevel::high : mean < 2.5 ? TraitLevel::low : TraitLevel::middle;
    }
    readings.push_back(reading);
  }
  return readings;
}

int deeperAnswered(const OrderedMap<double>& personality) {
  int count = 0;
  // Counts any stored answer, including one outside 1 to 5 that readTraits ignores.
  for (const PersonalityItem& item : personalityItems())
    if (answerOf(personality, item.id)) ++count;
  return count;
}

std::vector<std::string_view> focusTags(const OrderedMap<double>& assessment, std::span<const ScorecardId> scorecards) {
  struct Tally {
    std::string_view tag;
    double sum = 0;
    int count = 0;
  };
  std::vector<Tally> tallies;  // in the order tags first occur
  for (const AssessmentStatement& statement : assessmentStatements()) {
    // An empty scorecards span means every statement counts.
    if (!scorecards.empty() && std::find(scorecards.begin(), scorecards.end(), statement.scorecardId) == scorecards.end())
      continue;
    auto tally = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) { return t.tag == statement.tag; });
    // Tags are added on first sight even if unanswered, so the list keeps first-occurrence order.
    // The unanswered ones are erased below, before any division by a zero count.
    if (tally == tallies.end()) tally = tallies.insert(tallies.end(), Tally{statement.tag});
    if (const double* answer = answerOf(assessment, statement.id)) {
      tally->sum += *answer;
      ++tally->count;
    }
  }
  std::erase_if(tallies, [](const Tally& t) { return t.count == 0; });
  // The stable sort keeps ties in first-occurrence order: A with mean 2, B with mean 2 and C with
  // mean 1 give C, A, B.
  std::stable_sort(tallies.begin(), tallies.end(),
                   [](const Tally& a, const Tally& b) { return a.sum / a.count < b.sum / b.count; });
  std::vector<std::string_view> tags;
  for (std::size_t i = 0; i < tallies.size() && i < 3; ++i) tags.push_back(tallies[i].tag);
  return tags;
}

int statementsAnswered(const OrderedMap<double>& assessment, ScorecardId scorecard) {
  int count = 0;
  for (const AssessmentStatement& statement : assessmentStatementsOf(scorecard))
    if (answerOf(assessment, statement.id)) ++count;
  return count;
}

std::vector<std::string_view> styleSentences(const OrderedMap<double>& style) {
  std::vector<std::string_view> sentences;
  for (const StyleQuestion& question : styleQuestions()) {
    const double* answer = answerOf(style, question.id);
    if (!answer) continue;
    // An answer of 0 takes the middle sentence. The sign picks the low or high pair, and a
    // magnitude of 10 or more picks the pair's first entry.
    if (*answer == 0) {
      sentences.push_back(question.middle);
      continue;
    }
    const auto& pair = *answer < 0 ? question.low : question.high;
    sentences.push_back(std::abs(*answer) >= 10 ? pair[0] : pair[1]);
  }
  return sentences;
}

std::vector<GoalLine> goalLinesOf(const std::optional<OrderedMap<std::string>>& goalLines) {
  std::vector<GoalLine> lines;
  if (!goalLines) return lines;
  for (std::string_view key : kGoalLineKeys) {
    const std::string* text = answerOf(*goalLines, key);
    if (!text) continue;
    const std::string_view trimmed = trimText(*text);
    if (trimmed.empty()) continue;
    // The term comes from the key's prefix, and the text is stored trimmed.
    lines.push_back({std::string(key), std::string(trimmed), key.starts_with("short") ? "short" : "long"});
  }
  return lines;
}

int goalLineBoxes(std::span<const std::string> texts) {
  int last = -1;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!trimText(texts[i]).empty()) last = static_cast<int>(i);
  // The texts "a" and "" give max(2, 0 + 2) = 2. A filled fourth text gives min(4, 5) = 4.
  return std::min(4, std::max(2, last + 2));
}

std::optional<int> moodOf(const OrderedMap<Answer>& reflection) {
  const Answer* answer = answerOf(reflection, "mood");
  if (!answer || !std::holds_alternative<double>(*answer)) return std::nullopt;
  // Rounded as Math.round rounds: halves up.
  const double mood = std::floor(std::get<double>(*answer) + 0.5);
  // A mood of 4.5 rounds to 5. A mood of 5.5 rounds to 6 and is dropped.
  if (mood < 1 || mood > 5) return std::nullopt;
  return static_cast<int>(mood);
}

}  // namespace lumaro
