/*
 * Gathers the frame's content from the plan: the person's letter, shown name, point total and its
 * text, the count of waiting proposals, and each scorecard paired with its built-in hue.
 */
#include "views/frame.h"

#include "views/person.h"
#include "views/plan_counts.h"
#include "wording/numbers.h"

namespace lumaro {

FrameView buildFrame(const Plan& plan, const ScoreIndex&, const DateKey&, const FrameArgs&) {
  FrameView view;
  const double points = pointsTotal(plan);
  view.person = {avatarLetter(plan.profile.name), shownName(plan.profile.name), points,
                 formatNumber(points) + " points"};
  view.waiting = waitingProposals(plan);
  for (ScorecardId id : kScorecardIds) view.scorecards.push_back({scorecardOf(plan, id), builtInScorecard(id).hue});
  return view;
}

}  // namespace lumaro
