/*
 * Gathers what the flow around the borrow and rank steps shows from the plan and the flow's picks:
 * the scorecard's name, copies of the kept picks in order, free slots and active goals, the status
 * words, and which example person opens first.
 */
#include "getting_started/flow_facts.h"

#include "content/example_people.h"
#include "content/scorecards.h"
#include "getting_started/about_me_reads.h"
#include "getting_started/rank_view.h"
#include "getting_started/suggest_persona.h"

namespace lumaro {

FlowFacts buildFlowFacts(const Plan& plan, const FlowArgs& args) {
  FlowFacts facts;
  facts.scorecardName = scorecardOf(plan, args.scorecard).name;
  const std::vector<OwnLine> lines = ownLinesOf(plan);
  // The picks are copied because orderedKept returns pointers into args.picks.
  for (const GoalPick* pick : orderedKept(args.picks, lines, args.order, args.orderTouched)) facts.kept.push_back(*pick);
  facts.freeSlots = freeSlots(plan, args.scorecard);
  facts.activeGoals = activeGoalsIn(plan, args.scorecard);
  const int kept = static_cast<int>(facts.kept.size());
  facts.borrowStatus = std::to_string(kept) + " kept";
  facts.rankStatus = rankStatus(kept, facts.freeSlots);
  facts.rankSubLine = rankSubLine(facts.freeSlots);
  const std::vector<const Persona*> people = examplePeopleOf(args.scorecard);
  // Arriving at the borrow step: nothing opened or picked yet counts.
  if (auto id = suggestPersona(people, {}, {}, plan.assessment, traitLevelsOf(plan.personality)))
    facts.firstPerson = std::string(*id);
  else if (!people.empty())
    facts.firstPerson = std::string(people.front()->id);
  return facts;
}

}  // namespace lumaro
