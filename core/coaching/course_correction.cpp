/*
 * Raises a course-correction proposal for each active goal that is behind or scored under 40 last
 * week, most slipping first. needsCorrection picks the goals, and they are stably sorted by last
 * score. Each gets a Me Action idea when meActionIdea finds one, a move of the end date 28 days
 * later, and an easier target for its first doing measure when easierTarget gives one. reasonFor
 * words the score and pace and counts the offers, so it runs after they are built. Each key holds
 * the goal's id and the month.
 */
#include <algorithm>

#include "coaching/easier_target.h"
#include "coaching/offered_changes.h"
#include "coaching/proposal_kinds.h"
#include "coaching/step_ideas.h"
#include "scoring/calendar.h"
#include "scoring/rounding.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

bool needsCorrection(const EngineRun& run, const GoalFacts& facts) {
  // A goal whose end date has passed, or whose pace is done, is left alone even when behind.
  if (run.ref > facts.goal->endDate) return false;
  if (facts.pace.status == PaceStatus::done) return false;
  // Rounding comes first, so a score of 39.5 counts as 40 and does not trigger a correction on
  // score alone.
  return facts.pace.status == PaceStatus::behind || (facts.lastScore && roundHalfUp(*facts.lastScore) < 40);
}

// The goal's first way to know of what it does, in plan order.
const Measure* firstDoMeasure(const EngineRun& run, const Goal& goal) {
  for (const Measure* measure : measuresOf(run.index, goal.id))
    if (measure->role == MeasureRole::doing) return measure;
  return nullptr;
}

std::string reasonFor(const GoalFacts& facts, std::size_t options) {
  std::vector<std::string> parts;
  if (facts.lastScore)
    parts.push_back("last week was " + std::string(faceWordFor(facts.lastScore)) + " at " +
                    scoreText(facts.lastScore));
  if (facts.pace.status == PaceStatus::behind) {
    std::string pace = paceText(facts.pace);
    // Lowercases ASCII letters only, so the pace text reads well mid-sentence.
    std::transform(pace.begin(), pace.end(), pace.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    parts.push_back("this goal is " + pace);
  }
  // parts[0] exists because needsCorrection admits a goal only with a last score under 40 or a
  // behind pace, and each of those adds a part.
  std::string reason = parts[0];
  if (parts.size() > 1) reason += " and " + parts[1];
  reason = capitalised(std::move(reason));
  if (options == 1) return reason + ", so here is one way to adjust the route.";
  // Three offers read "so here are three ways", with the count worded by numberWord.
  return reason + ", so here are " + numberWord(options) + " ways to adjust the route.";
}

}  // namespace

void raiseCourseCorrections(EngineRun& run, Raising& raising) {
  std::vector<const GoalFacts*> slipping;
  for (const GoalFacts& facts : run.active)
    if (needsCorrection(run, facts)) slipping.push_back(&facts);
  // Lowest last score first; a goal without one as if it had 101.
  std::stable_sort(slipping.begin(), slipping.end(), [](const GoalFacts* a, const GoalFacts* b) {
    // A goal without a score sorts after every real score, since 101 is above any score out of
    // 100. stable_sort keeps run.active order among ties.
    return a->lastScore.value_or(101) < b->lastScore.value_or(101);
  });
  for (const GoalFacts* facts : slipping) {
    const Goal& goal = *facts->goal;
    std::string key = "course:" + goal.id + ":" + run.month;
    const About about{goal.id, goal.scorecardId};
    // A key mayRaise refuses skips only this goal; later goals still get their turn.
    if (!mayRaise(raising, ProposalKind::courseCorrection, key, about)) continue;
    std::vector<Offer> offers;
    if (auto idea = meActionIdea(run, goal)) offers.push_back({"Add a Me Action", addActionChange(goal.id, *idea)});
    // The move-date offer is always present, so every proposal here has at least one offer.
    offers.push_back({"Move the date", moveDateChange(goal.id, addDays(goal.endDate, 28))});
    if (const Measure* measure = firstDoMeasure(run, goal))
      if (auto target = easierTarget(measure->kind, measure->target))
        offers.push_back({measure->kind == MeasureKind::stayUnder ? "Raise my limit" : "Lower my target",
                          setTargetChange(measure->id, *target)});
    std::string reason = reasonFor(*facts, offers.size());
    raise(raising, ProposalKind::courseCorrection, std::move(key), "Adjust the route: " + goal.name,
          std::move(reason), std::move(offers), about);
  }
}

}  // namespace lumaro
