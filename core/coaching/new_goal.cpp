/*
 * For each scorecard that is set up but has no active goal, offers up to two library goals that
 * the plan does not already hold, with one key per scorecard and month. Candidates are ranked by
 * need, the lowest assessment answer among the statements that share the goal's tags, so goals
 * touching the lowest-rated statements come first. The second pick prefers a first tag different
 * from the first pick's, so the two ideas differ.
 */
#include <algorithm>
#include <limits>
#include <unordered_set>

#include "coaching/offered_changes.h"
#include "coaching/proposal_kinds.h"
#include "content/goal_library.h"
#include "content/question_sets.h"
#include "content/scorecards.h"
#include "plan/names.h"

namespace lumaro {
namespace {

// need is the value the ranking sorts on, lowest first.
struct Candidate {
  const LibraryGoal* goal;
  double need;
};

bool hasActiveGoal(const Plan& plan, ScorecardId scorecard) {
  return std::any_of(plan.goals.begin(), plan.goals.end(), [&](const Goal& goal) {
    return goal.state == GoalState::active && goal.scorecardId == scorecard;
  });
}

// Returns the first answer stored for the statement id, or none if that statement was never
// answered.
std::optional<double> answerTo(const Plan& plan, std::string_view statementId) {
  for (const auto& [id, answer] : plan.assessment)
    if (id == statementId) return answer;
  return std::nullopt;
}

// The need of a tag: the lowest answer to the scorecard's statements about
// it; none when none of them is answered.
std::optional<double> needOfTag(const Plan& plan, ScorecardId scorecard, std::string_view tag) {
  std::optional<double> need;
  for (const AssessmentStatement& statement : assessmentStatementsOf(scorecard)) {
    if (statement.tag != tag) continue;
    if (auto answer = answerTo(plan, statement.id); answer && (!need || *answer < *need)) need = answer;
  }
  return need;
}

// The lowest need among the goal's tags, a tag without an answer counting 0.
double needOfGoal(const Plan& plan, ScorecardId scorecard, const LibraryGoal& goal) {
  // A goal without tags gets need 0, the same as a goal whose tags are all unanswered.
  if (goal.tags.empty()) return 0;
  double need = std::numeric_limits<double>::infinity();
  // For example, tag sleep (lowest answer -10) and tag screens (unanswered, so 0) give need -10.
  for (const std::string& tag : goal.tags) need = std::min(need, needOfTag(plan, scorecard, tag).value_or(0));
  return need;
}

std::string firstTag(const LibraryGoal& goal) { return goal.tags.empty() ? std::string() : goal.tags.front(); }

}  // namespace

void raiseNewGoals(const EngineRun& run, Raising& raising) {
  const Plan& plan = run.plan;
  std::unordered_set<std::string> heldLibraryIds;
  std::unordered_set<std::string> heldNames;
  for (const Goal& goal : plan.goals) {
    if (goal.libraryId) heldLibraryIds.insert(*goal.libraryId);
    // Names are normalised, so a held goal named "walk more each DAY." blocks a library goal named
    // "Walk more each day". Goals in every state count, not only active ones.
    heldNames.insert(normaliseStep(goal.name));
  }
  for (ScorecardId scorecard : kScorecardIds) {
    const auto& setUp = plan.profile.scorecardsSetUp;
    if (std::find(setUp.begin(), setUp.end(), scorecard) == setUp.end()) continue;
    if (hasActiveGoal(plan, scorecard)) continue;
    std::string key = "newgoal:" + std::string(nameOf(scorecard)) + ":" + run.month;
    const About about{std::nullopt, scorecard};
    if (!mayRaise(raising, ProposalKind::newGoal, key, about)) continue;

    std::vector<Candidate> candidates;
    for (const LibraryGoal* goal : libraryGoalsOf(scorecard))
      if (!heldLibraryIds.count(goal->id) && !heldNames.count(normaliseStep(goal->name)))
        candidates.push_back({goal, needOfGoal(plan, scorecard, *goal)});
    // When every library goal of the scorecard is already held, nothing is raised for it.
    if (candidates.empty()) continue;
    // Stable: library order breaks ties.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.need < b.need; });
    // For example, candidates A (sleep), B (sleep) and C (screens) give picks A and C, and B is
    // skipped.
    std::vector<const Candidate*> picks{&candidates[0]};
    const std::string first = firstTag(*candidates[0].goal);
    for (std::size_t i = 1; i < candidates.size(); ++i)
      if (firstTag(*candidates[i].goal) != first) {
        picks.push_back(&candidates[i]);
        break;
      }
    // If every other candidate shares the first pick's first tag, the runner-up is taken anyway. A
    // single pick therefore happens only when there is a single candidate.
    if (picks.size() == 1 && candidates.size() > 1) picks.push_back(&candidates[1]);

    const std::string name = scorecardOf(plan, scorecard).name;
    // The "fit" wording needs a pick whose need is below zero, which only a given answer below
    // zero can produce. Unanswered tags count 0 and lead to the plainer wording.
    const bool fits = std::any_of(picks.begin(), picks.end(), [](const Candidate* c) { return c->need < 0; });
    const std::string ideas = picks.size() == 2 ? "here are two ideas" : "here is one idea";
    std::string reason = name + " has no active goal yet, so " + ideas +
                         (fits ? " that fit the statements you rated lowest." : " to start with.");
    std::vector<Offer> offers;
    for (const Candidate* pick : picks)
      offers.push_back({"Add goal: " + pick->goal->name, addGoalChange(*pick->goal)});
    raise(raising, ProposalKind::newGoal, std::move(key), "A goal to consider for " + name, std::move(reason),
          std::move(offers), about);
  }
}

}  // namespace lumaro
