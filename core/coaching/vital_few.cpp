/*
 * Chooses the vital few goals and raises one proposal that adds a Me Do for each. pickVitalFew
 * ranks the run's active goals, keeps up to three, and asks meDoIdea for a step on each, which
 * takes that step for the rest of the run. raiseVitalFew then turns the picks into one proposal
 * whose single option batches all their changes.
 */
#include <algorithm>

#include "coaching/offered_changes.h"
#include "coaching/proposal_kinds.h"
#include "coaching/step_ideas.h"

namespace lumaro {
namespace {

constexpr std::size_t kVitalFew = 3;

// The goal's own scorecard, then the others it is also shown in; at most four.
std::vector<ScorecardId> scorecardsOf(const Goal& goal) {
  std::vector<ScorecardId> scorecards{goal.scorecardId};
  // Duplicates of any scorecard already listed are skipped, and the list stops at four entries.
  for (ScorecardId id : goal.alsoIn)
    if (scorecards.size() < 4 && std::find(scorecards.begin(), scorecards.end(), id) == scorecards.end())
      scorecards.push_back(id);
  return scorecards;
}

}  // namespace

// One key per week: once a vital few proposal exists for a week, in any state, no other is raised
// that week.
std::string vitalFewKey(const EngineRun& run) { return "vital:" + run.week; }

std::vector<VitalFewPick> pickVitalFew(EngineRun& run) {
  std::vector<const GoalFacts*> ranked;
  for (const GoalFacts& facts : run.active) ranked.push_back(&facts);
  // Scored goals first, lowest first; ties and unscored goals by rank, then
  // by their place in the run's order (which the stable sort keeps).
  std::stable_sort(ranked.begin(), ranked.end(), [](const GoalFacts* a, const GoalFacts* b) {
    // Scores 30, none and 30 with ranks 2, 1 and 1 sort as the scored goal of rank 1, then the
    // scored goal of rank 2, then the unscored one.
    if (a->lastScore.has_value() != b->lastScore.has_value()) return a->lastScore.has_value();
    if (a->lastScore && *a->lastScore != *b->lastScore) return *a->lastScore < *b->lastScore;
    return a->goal->rank < b->goal->rank;
  });
  // Trimming comes before ideas are sought, so a goal with no idea left gives fewer than three
  // picks instead of making room for the next goal.
  if (ranked.size() > kVitalFew) ranked.resize(kVitalFew);
  std::vector<VitalFewPick> picks;
  for (const GoalFacts* facts : ranked) {
    auto item = meDoIdea(run, *facts->goal);
    if (!item) continue;
    std::string change = meDoChange(*facts->goal, *item, scorecardsOf(*facts->goal));
    picks.push_back({facts->goal->id, std::move(*item), std::move(change), facts->lastScore});
  }
  return picks;
}

void raiseVitalFew(const EngineRun& run, Raising& raising, const std::vector<VitalFewPick>& picks) {
  if (picks.empty()) return;
  std::string key = vitalFewKey(run);
  // No About is passed, so any vital few proposal still waiting, from any week, also blocks this
  // one.
  if (!mayRaise(raising, ProposalKind::vitalFew, key)) return;
  // n is between one and three, since pickVitalFew keeps at most three and an empty list returned
  // above.
  const std::size_t n = picks.size();
  const bool allScored =
      std::all_of(picks.begin(), picks.end(), [](const VitalFewPick& pick) { return pick.lastScore.has_value(); });
  std::string title = n == 1 ? "One small step for this week" : capitalised(numberWord(n)) + " small steps for this week";
  std::string reason;
  // The "scored lowest" wording is used only when every pick has a score; one unscored pick
  // switches the whole reason to the other wording.
  if (allScored)
    reason = n == 1 ? "This goal scored lowest last week, so one small step on it is the quickest way to lift your scores."
                    : "These " + numberWord(n) +
                          " goals scored lowest last week, so one small step on each is the quickest way to lift "
                          "your scores.";
  else
    reason = n == 1 ? "One small step on this goal is the most likely way to move your scores this week."
                    : "One small step on each of these goals is the most likely way to move your scores this week.";
  std::vector<std::string> changes;
  for (const VitalFewPick& pick : picks) changes.push_back(pick.change);
  std::string label = n == 1 ? "Add 1 Me Do" : "Add " + std::to_string(n) + " Me Dos";
  // All the changes go into one option, so accepting it adds every pick's Me Do at once; no option
  // adds only some of them.
  raise(raising, ProposalKind::vitalFew, std::move(key), std::move(title), std::move(reason),
        {{std::move(label), batchChange(changes)}});
}

}  // namespace lumaro
