/*
 * Carries out review actions that take several store edits, writing each into the shared
 * PlanChange through decideProposal, applyChange, settleProposal, completeReview, setGoalState and
 * addPoints. finishReview approves every waiting weekly review proposal with its first option and
 * then completes the week. takeVitalFew either approves a vital-few proposal whole or adds the
 * ticked addMeDo steps one by one, then records on the proposal how many were taken. finishGoal
 * marks an active goal done and gives points. Each of them edits the plan in place.
 */
#include "store/review_steps.h"

#include <rapidjson/document.h>

#include "plan/json_object.h"
#include "store/changes.h"
#include "store/goals.h"
#include "store/list_edits.h"
#include "store/points.h"
#include "store/proposals.h"

namespace lumaro {
namespace {

// Counts the addMeDo entries in the first option's batch; a batch of three addMeDo changes gives
// 3. Option text that is not a JSON object with a changes array counts 0.
int addMeDoCount(const Proposal& proposal) {
  if (proposal.options.empty()) return 0;
  rapidjson::Document doc;
  const std::string& text = proposal.options.front().change;
  // Parses numbers at full precision, as the other parses in this file do.
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) return 0;
  const rapidjson::Value* changes = field(doc, "changes");
  if (!changes || !changes->IsArray()) return 0;
  int n = 0;
  for (const rapidjson::Value& inner : changes->GetArray())
    if (const rapidjson::Value* type = field(inner, "type"); type && type->IsString() && textOf(*type) == "addMeDo")
      ++n;
  return n;
}

}  // namespace

void finishReview(Plan& plan, const WeekKey& week, StoreContext& context, PlanChange& change) {
  // Ids are gathered first and each proposal is looked up again, because decideProposal takes the
  // plan and may change plan.proposals while the loop runs; a proposal no longer found is skipped.
  std::vector<std::string> waiting;
  for (const Proposal& p : plan.proposals)
    if (p.kind == ProposalKind::weeklyReview && p.state == ProposalState::waiting && !p.options.empty())
      waiting.push_back(p.id);
  for (const std::string& id : waiting) {
    const Proposal* p = findById(plan.proposals, id);
    if (p) decideProposal(plan, id, p->options.front().id, context, change);
  }
  // Runs even when no proposal was waiting, so the week is completed either way.
  completeReview(plan, week, context, change);
}

int takeVitalFew(Plan& plan, const std::optional<std::string>& proposalId, const std::vector<std::string>& steps,
                 int of, StoreContext& context, PlanChange& change) {
  // An id that is not found behaves like no id at all: the steps are still added one by one and no
  // proposal is settled.
  const Proposal* proposal = proposalId ? findById(plan.proposals, *proposalId) : nullptr;
  const std::size_t before = plan.meDos.size();
  const int taken = static_cast<int>(steps.size());
  // Whole approval needs every offered step ticked and the offered count equal to the batch's
  // addMeDo count. With 3 of 3 steps on a three-entry batch, the first option is approved; with 2
  // of 3, the code falls through to adding each step.
  if (proposal && proposal->state == ProposalState::waiting && taken == of && of == addMeDoCount(*proposal) &&
      !proposal->options.empty()) {
    decideProposal(plan, proposal->id, proposal->options.front().id, context, change);
    // The result is measured from the list's growth rather than assumed to be the number of steps.
    return static_cast<int>(plan.meDos.size() - before);
  }
  for (const std::string& text : steps) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
    // Steps that fail to parse, or that have another type, are skipped without error.
    if (doc.HasParseError() || !doc.IsObject()) continue;
    const rapidjson::Value* type = field(doc, "type");
    // Only Me Dos: the review offers nothing else here.
    if (!type || !type->IsString() || textOf(*type) != "addMeDo") continue;
    applyChange(plan, doc, context, change);
  }
  // Counted from the list's length, so a step that applyChange did not add is not counted, such as
  // a second open Me Do of one item.
  const int added = static_cast<int>(plan.meDos.size() - before);
  // Settles only when something was added and the proposal is either waiting or already partly
  // taken. std::max keeps the total at least the number added, so added never exceeds it.
  if (proposal && added > 0 &&
      (proposal->state == ProposalState::waiting ||
       (proposal->state == ProposalState::approved && proposal->partial)))
    settleProposal(plan, proposal->id, added, std::max(of, added), context, change);
  return added;
}

std::string addedMeDosToast(int added) {
  // Only exactly 1 takes the singular, so 0 reads "Added 0 Me Dos".
  return "Added " + std::to_string(added) + (added == 1 ? " Me Do" : " Me Dos");
}

bool finishGoal(Plan& plan, const std::string& goalId, StoreContext& context, PlanChange& change) {
  const Goal* goal = findById(plan.goals, goalId);
  // Refusing a missing or inactive goal before any edit means a repeated call cannot give the
  // points twice.
  if (!goal || goal->state != GoalState::active) return false;
  setGoalState(plan, goalId, GoalState::done, change);
  addPoints(plan, kGoalFinished, kGoalFinishedPoints, context, change);
  return true;
}

}  // namespace lumaro
