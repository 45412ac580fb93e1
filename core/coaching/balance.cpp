/*
 * Raises at most one balance proposal per run, when last week's scorecard scores lie at least
 * kBalanceSpread apart. raiseBalance reads each scorecard's score for run.lastWeek and picks the
 * lowest and highest. It keys the proposal by the low scorecard and the month for mayRaise to
 * judge. goalToActOn chooses a goal of the low scorecard, or one listed as also in it, for a Me Do
 * step. Every balance proposal also offers to open that scorecard.
 */
#include "coaching/offered_changes.h"
#include "coaching/proposal_kinds.h"
#include "coaching/step_ideas.h"
#include "content/scorecards.h"
#include "plan/names.h"
#include "scoring/trends.h"
#include "scoring/week_scores.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// The goal a balance step is for: the first of the scorecard's goals that
// scored under 70 or is behind, else the lowest scored, else the first.
const GoalFacts* goalToActOn(const EngineRun& run, ScorecardId scorecard) {
  // The scorecard's own goals come first and those alsoInGoals gives come after, so the
  // first-match rule below prefers an own goal.
  std::vector<const Goal*> goals = scorecardGoals(goalsOf(run.index), scorecard);
  for (const Goal* goal : alsoInGoals(goalsOf(run.index), scorecard)) goals.push_back(goal);
  std::vector<const GoalFacts*> facts;
  for (const Goal* goal : goals)
    if (const GoalFacts* found = factsOf(run, *goal)) facts.push_back(found);
  for (const GoalFacts* f : facts)
    if ((f->lastScore && *f->lastScore < 70) || f->pace.status == PaceStatus::behind) return f;
  const GoalFacts* lowest = nullptr;
  for (const GoalFacts* f : facts)
    if (f->lastScore && (!lowest || *f->lastScore < *lowest->lastScore)) lowest = f;
  if (lowest) return lowest;
  // Null only when no goal of the scorecard has facts. The proposal is then raised with no Me Do
  // offer and no goal id.
  return facts.empty() ? nullptr : facts.front();
}

}  // namespace

void raiseBalance(EngineRun& run, Raising& raising) {
  // Last week's score of each scorecard; this week so far does not count.
  std::vector<std::optional<double>> scores;
  for (ScorecardId id : kScorecardIds) scores.push_back(scorecardWeekScore(run.index, id, run.lastWeek));
  const std::optional<int> spread = spreadOf(scores);
  // No spread, or a spread under kBalanceSpread, raises nothing.
  if (!spread || *spread < kBalanceSpread) return;
  std::size_t low = 0, high = 0;
  bool any = false;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    if (!scores[i]) continue;
    // Unscored scorecards are skipped. The strict comparisons make low and high point at the
    // earliest of any tied scores.
    if (!any || *scores[i] < *scores[low]) low = i;
    if (!any || *scores[i] > *scores[high]) high = i;
    any = true;
  }
  const Scorecard lowCard = scorecardOf(run.plan, kScorecardIds[low]);
  const Scorecard highCard = scorecardOf(run.plan, kScorecardIds[high]);
  // The key names the low scorecard and the month, so a different low scorecard or a new month
  // gives mayRaise a new key.
  std::string key = "balance:" + std::string(nameOf(lowCard.id)) + ":" + run.month;
  if (!mayRaise(raising, ProposalKind::balance, key)) return;

  const GoalFacts* facts = goalToActOn(run, lowCard.id);
  std::vector<Offer> offers;
  if (facts)
    if (auto idea = meDoIdea(run, *facts->goal))
      offers.push_back({"Add a Me Do", meDoChange(*facts->goal, *idea, {lowCard.id})});
  // The open offer is always added, so offers is never empty, even with no goal or step idea.
  offers.push_back({"Open " + lowCard.name, openChange("scorecard." + std::string(nameOf(lowCard.id)))});
  About about{std::nullopt, lowCard.id};
  if (facts) about.goalId = facts->goal->id;
  raise(raising, ProposalKind::balance, std::move(key),
        lowCard.name + " is " + std::to_string(*spread) + " points behind " + highCard.name,
        highCard.name + " was " + scoreText(scores[high]) + " last week and " + lowCard.name + " was " +
            scoreText(scores[low]) + ", so one small step for " + lowCard.name + " could even things out.",
        std::move(offers), about);
}

}  // namespace lumaro
