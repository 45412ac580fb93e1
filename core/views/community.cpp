/*
 * Builds the ready-made goals page. It makes an "All" chip and one chip per scorecard, then, for
 * each scorecard the filter lets through, a group of library goals that match the query, each
 * turned into a card. Cards take the scorecard's name and hue as the plan has them, and mark any
 * library goal that a plan goal was made from. When no group has a goal, the empty-state title and
 * text are set.
 */
#include "views/community.h"

#include <algorithm>

#include "content/goal_library.h"
#include "content/scorecards.h"
#include "drafting/library_search.h"
#include "plan/names.h"
#include "wording/measure_words.h"

namespace lumaro {
namespace {

// Matches on a plan goal's libraryId; a goal with no libraryId never matches.
bool inPlan(const Plan& plan, const std::string& libraryId) {
  return std::any_of(plan.goals.begin(), plan.goals.end(),
                     [&](const Goal& goal) { return goal.libraryId && *goal.libraryId == libraryId; });
}

CommunityGoal cardOf(const Plan& plan, const LibraryGoal& goal, const Scorecard& scorecard) {
  CommunityGoal card;
  card.id = goal.id;
  card.scorecardId = std::string(nameOf(goal.scorecardId));
  card.hue = scorecard.hue;
  // Only the first measure's target is worded, and with no end date, so a card never carries a
  // date; a goal with no measures leaves the target empty.
  if (!goal.measures.empty()) card.target = measurePhrase(goal.measures.front(), std::nullopt);
  card.area = goal.area;
  card.name = goal.name;
  card.want = goal.want;
  card.inPlan = inPlan(plan, goal.id);
  card.toast = "Added to " + scorecard.name;
  card.toastLater = card.toast + ", under Later (the six active goals are full)";
  return card;
}

}  // namespace

CommunityView buildCommunity(const Plan& plan, const ScoreIndex&, const DateKey&, const CommunityArgs& args) {
  CommunityView view;
  // The "All" chip is pressed only when no scorecard is chosen. Each scorecard's chip is pushed
  // before the filter check, so every scorecard gets a chip even when it is filtered out.
  view.chips.push_back({"all", "All", !args.scorecard});
  for (ScorecardId id : kScorecardIds) {
    const Scorecard scorecard = scorecardOf(plan, id);
    view.chips.push_back({std::string(nameOf(id)), scorecard.name, args.scorecard == id});
    if (args.scorecard && *args.scorecard != id) continue;
    // The heading stays empty when one scorecard is chosen, since its pressed chip already names
    // it.
    CommunityGroup group{std::string(nameOf(id)), args.scorecard ? "" : scorecard.name, {}};
    for (const LibraryGoal* goal : libraryGoalsOf(id))
      if (libraryGoalMatches(*goal, args.query)) group.goals.push_back(cardOf(plan, *goal, scorecard));
    // A scorecard with no matching goal gets no group.
    if (!group.goals.empty()) view.groups.push_back(std::move(group));
  }
  if (view.groups.empty()) {
    view.emptyTitle = "Nothing offered yet";
    view.emptyText = "Goals other people offer appear here once they are approved.";
  }
  return view;
}

}  // namespace lumaro
