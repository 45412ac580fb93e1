/*
 * Suggests the next example person by building one weight per tag from three sources: the goal
 * picks, the assessment answers and the trait levels. All sources add into a single Weights
 * record, so a tag named by several of them sums their amounts. Each person who is not excluded
 * then scores the mean weight of their own tags. The first highest score wins, and ties stay with
 * the earlier person.
 */
#include "getting_started/suggest_persona.h"

#include <algorithm>
#include <initializer_list>

#include "content/question_sets.h"

namespace lumaro {
namespace {

// Tag weights kept as a list searched linearly. add merges repeated tags into one entry, and of
// gives 0 for a tag never added.
struct Weights {
  std::vector<std::pair<std::string, double>> byTag;

  void add(std::string_view tag, double amount) {
    for (auto& [name, weight] : byTag)
      if (name == tag) {
        weight += amount;
        return;
      }
    byTag.emplace_back(std::string(tag), amount);
  }
  void addEach(std::initializer_list<std::string_view> tags, double amount) {
    for (std::string_view tag : tags) add(tag, amount);
  }
  double of(std::string_view tag) const {
    for (const auto& [name, weight] : byTag)
      if (name == tag) return weight;
    return 0;
  }
};

// A statement answered low says there is room to grow there.
double answerWeight(double answer) {
  // Only -10 or lower, -5 or lower, and exactly 0 add weight. Any other answer, such as -3 or
  // anything positive, adds 0.
  if (answer <= -10) return 2;
  if (answer <= -5) return 1.25;
  if (answer == 0) return 0.5;
  return 0;
}

void addTraits(Weights& weights, const TraitLevels& traits) {
  // Each trait condition adds 0.5 per listed tag. A tag in two lists, like stress with low
  // outgoing and low steady, gets 1.0.
  constexpr double kTrait = 0.5;
  if (traits.outgoing == TraitLevel::high)
    weights.addEach({"family", "partner", "friends", "community", "reachout", "gratitude", "listening"}, kTrait);
  if (traits.outgoing == TraitLevel::low)
    weights.addEach({"stress", "sleep", "screens", "reading", "focus", "purpose", "creativity"}, kTrait);
  if (traits.steady == TraitLevel::low) weights.addEach({"stress", "sleep"}, kTrait);
  if (traits.organized == TraitLevel::low) weights.addEach({"habits", "planning", "budget", "focus"}, kTrait);
  if (traits.open == TraitLevel::high) weights.addEach({"learning", "skills", "creativity", "outdoors"}, kTrait);
}

}  // namespace

std::optional<std::string_view> suggestPersona(std::span<const Persona* const> people,
                                               const std::vector<std::string>& excluded,
                                               const std::vector<GoalPick>& picks,
                                               const OrderedMap<double>& assessment, const TraitLevels& traits) {
  Weights weights;
  for (const GoalPick& pick : picks) {
    for (const std::string& tag : pick.tags) {
      // Each of the pick's tags gets +2 if kept, +1.5 for a rating of 4 or more, and -1.5 for 2 or
      // less. A kept pick rated 5 adds 3.5, while a rating of 3 or no rating adds nothing beyond
      // keeping.
      if (pick.kept) weights.add(tag, 2);
      if (pick.rating && *pick.rating >= 4) weights.add(tag, 1.5);
      if (pick.rating && *pick.rating <= 2) weights.add(tag, -1.5);
    }
  }
  // Statements are visited in assessmentStatements order. Only the first answer with a matching id
  // counts, and answers matching no statement are ignored.
  for (const AssessmentStatement& statement : assessmentStatements())
    for (const auto& [id, answer] : assessment)
      if (id == statement.id) {
        weights.add(statement.tag, answerWeight(answer));
        break;
      }
  addTraits(weights, traits);

  // The !best check admits the first person not excluded even with a negative score. After that,
  // only a strictly higher score replaces them.
  std::optional<std::string_view> best;
  double bestScore = 0;
  for (const Persona* person : people) {
    if (std::find(excluded.begin(), excluded.end(), person->id) != excluded.end()) continue;
    double sum = 0;
    for (std::string_view tag : person->tags) sum += weights.of(tag);
    // A person with no tags divides by 1 and scores 0 instead of dividing by zero.
    const double score = sum / std::max<std::size_t>(1, person->tags.size());
    if (!best || score > bestScore) {
      best = person->id;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace lumaro
