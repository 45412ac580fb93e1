/*
 * Builds the Me Do form's view from the plan and checks what was typed. The form edits only when
 * args names a Me Do still in the plan, copying its fields with absent options as empty text;
 * otherwise it starts blank with priority 5. Goal choices are the active goals in rank order,
 * grouped by scorecard.
 */
#include "views/me_do_form.h"

#include <algorithm>

#include "content/scorecards.h"
#include "content/vocabulary.h"
#include "plan/js_text.h"
#include "views/goal_order.h"

namespace lumaro {

MeDoFormView buildMeDoForm(const Plan& plan, const ScoreIndex&, const DateKey&, const MeDoFormArgs& args) {
  MeDoFormView view;
  view.sub = "A to-do with a reason.";
  const MeDo* meDo = nullptr;
  // An id with no match, such as a Me Do removed while its form was open, leaves meDo null and the
  // form adds instead.
  if (args.meDoId)
    for (const MeDo& candidate : plan.meDos)
      if (candidate.id == *args.meDoId) {
        meDo = &candidate;
        break;
      }
  view.editing = meDo != nullptr;
  view.title = meDo ? "Edit Me Do" : "Add a Me Do";
  if (meDo) {
    view.meDoId = meDo->id;
    MeDoFormFields& f = view.fields;
    f.item = meDo->item;
    f.description = meDo->description.value_or("");
    f.start = meDo->start.value_or("");
    f.due = meDo->due.value_or("");
    f.priority = meDo->priority;
    f.scorecards = meDo->scorecards;
    f.goalId = meDo->goalId.value_or("");
    f.motivation = meDo->motivation.value_or("");
    f.ifNot = meDo->ifNot.value_or("");
  }
  if (plan.settings.businessTerms)
    if (const VocabularyTerm* term = vocabularyTerm("scorecard"))
      view.scorecardTerm = " (" + std::string(term->business) + ")";

  const std::vector<const Goal*> active = activeGoalsInOrder(plan);
  // Inactive goals never reach the groups below, so the Me Do's own goal is carried separately
  // when it is inactive. A goal id that matches no goal adds nothing.
  if (meDo && meDo->goalId) {
    const auto own = std::find_if(plan.goals.begin(), plan.goals.end(),
                                  [&](const Goal& g) { return g.id == *meDo->goalId; });
    if (own != plan.goals.end() && own->state != GoalState::active)
      view.inactiveGoal = MeDoGoalOption{own->id, own->name, own->scorecardId};
  }
  for (ScorecardId id : kScorecardIds) {
    MeDoGoalGroup group{id, scorecardOf(plan, id).name, {}};
    for (const Goal* goal : active)
      if (goal->scorecardId == id) group.goals.push_back({goal->id, goal->name, goal->scorecardId});
    // A scorecard with no active goal gets no group.
    if (!group.goals.empty()) view.goalGroups.push_back(std::move(group));
  }
  if (active.empty()) view.noGoals = "You have no active goals yet. A Me Do can stand on its own.";
  return view;
}

MeDoFormCheck checkMeDoForm(std::string_view item, std::string_view start, std::string_view due) {
  MeDoFormCheck check;
  if (trimText(item).empty()) check.item = "Say what needs doing, then save.";
  // Days written as YYYY-MM-DD compare as text.
  if (!start.empty() && !due.empty() && due < start)
    check.due = "The due date is before the start date. Move one of them, then save.";
  return check;
}

}  // namespace lumaro
