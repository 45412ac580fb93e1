/*
 * Decides each keeping step from PlanFacts alone: which plan is kept, what a change leads to,
 * whether a pending write goes ahead, and whether another window's plan replaces the one shown.
 * The sample is never written or adopted. A blank plan of a lineage other than the kept one is
 * held, stopped or asked about.
 */
#include "keeping/saving_steps.h"

#include <algorithm>

namespace lumaro {

KeptAfter keptAfter(const PlanFacts* kept, const PlanFacts& plan) {
  if (plan.real) return KeptAfter::plan;
  // A blank version of the kept plan means the user emptied it: nothing real is kept.
  if (kept && kept->lineage == plan.lineage) return KeptAfter::none;
  return KeptAfter::kept;
}

ChangeStep changeStep(const ChangeFacts& facts) {
  const PlanFacts& plan = facts.plan;
  if (plan.isSample) return {ChangeThen::stop};
  const Time lineage = plan.lineage;
  // An empty keptLineage means nothing is kept, so no other plan can be lost.
  const bool anotherKept = facts.keptLineage && *facts.keptLineage != lineage;
  const bool unasked = anotherKept && facts.accepted != lineage;
  const ChangeThen askOrStop = facts.asking ? ChangeThen::stop : ChangeThen::ask;

  if (plan.blank) {
    if (facts.startingOver) return {ChangeThen::schedule, true, false, true};
    if (unasked) return {askOrStop, false, true};
    return {anotherKept ? ChangeThen::stop : ChangeThen::schedule, false, true};
  }
  if (unasked) {
    const auto& blanks = facts.blankLineages;
    const bool beganBlank = std::find(blanks.begin(), blanks.end(), lineage) != blanks.end();
    // A plan once seen blank that later filled up is asked about. One never seen blank is accepted
    // at once, so later changes to it write without asking.
    return beganBlank ? ChangeStep{askOrStop} : ChangeStep{ChangeThen::schedule, true};
  }
  return {ChangeThen::schedule};
}

WriteStep writeStep(const WriteFacts& facts) {
  if (!facts.dirty) return WriteStep::nothing;
  if (facts.plan.isSample) return WriteStep::clean;
  const bool anotherKept = facts.keptLineage && *facts.keptLineage != facts.plan.lineage;
  if (anotherKept && (facts.asking || facts.plan.blank)) return WriteStep::hold;
  return WriteStep::write;
}

bool adoptsOtherWindow(const AdoptFacts& facts) {
  if (facts.incoming.isSample) return false;
  if (!facts.dirty && !facts.choiceOpen) return true;
  if (facts.incoming.updatedAt > facts.current.updatedAt) return true;
  return facts.current.isSample && !facts.choiceOpen;
}

}  // namespace lumaro
