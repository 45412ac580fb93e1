/*
 * Builds the plans page view. For each scorecard in kScorecardIds order, it copies the scorecard's
 * display fields, reads the gauge from the score index at the reference date, lists up to three of
 * the scorecard's own active goals in the order activeGoalsInOrder gives, and picks an empty-state
 * line. The active goals are computed once and shared by all scorecards, while the plan's full
 * goal list, inactive goals included, decides which empty line is used.
 */
#include "views/plans.h"

#include <algorithm>

#include "content/scorecards.h"
#include "content/vocabulary.h"
#include "store/store_text.h"
#include "scoring/views.h"
#include "views/goal_order.h"

namespace lumaro {

PlansView buildPlans(const Plan& plan, const ScoreIndex& index, const DateKey& ref, const PlansArgs&) {
  const std::vector<const Goal*> active = activeGoalsInOrder(plan);
  PlansView view;
  view.businessTerms = plan.settings.businessTerms;
  view.intro = "Your life in four scorecards. Each one is " + lowerAscii(vocabularyTerm("scorecard")->everyday) +
               ", with its own goals and its own gauge.";
  view.topGoals = "Top goals by " + lowerAscii(vocabularyTerm("rank")->everyday);
  for (ScorecardId id : kScorecardIds) {
    const Scorecard card = scorecardOf(plan, id);
    PlansScorecard shown;
    shown.id = id;
    shown.name = card.name;
    shown.businessName = card.businessName;
    shown.hue = card.hue;
    shown.question = card.question;
    shown.areas = card.areas;
    shown.deskNone = "No active goals here yet. Add one and this gauge comes to life.";
    // shownIn can match a goal that belongs to another scorecard, so a card can be non-empty yet
    // list no goals.
    shown.empty = std::none_of(active.begin(), active.end(), [id](const Goal* goal) { return shownIn(*goal, id); });
    shown.reading = readingOf(scorecardView(index, id, ref));
    std::size_t own = 0;
    for (const Goal* goal : active) {
      if (goal->scorecardId != id) continue;
      // own counts every own active goal, but only the first three are listed: with four, count
      // reads "4 of 6" and goals holds three.
      if (own++ < 3) shown.goals.push_back({goal->id, goal->name, readingOf(goalView(index, *goal, ref))});
    }
    // Any goal shown here, active or not, gets the add-one line; only a card with no goals at all
    // gets the set-up line.
    const bool anyGoal =
        std::any_of(plan.goals.begin(), plan.goals.end(), [id](const Goal& goal) { return shownIn(goal, id); });
    shown.none = anyGoal ? "No active goals here yet. Add one and the gauge comes to life."
                         : "Nothing here yet. Set it up with a first goal.";
    shown.count = std::to_string(own) + " of 6 goals active";
    view.scorecards.push_back(std::move(shown));
  }
  return view;
}

}  // namespace lumaro
