/*
 * Keeps the plan's proposals list. Each option holds its change as JSON text, which is parsed when
 * needed and applied through applyChange. raiseProposals puts new proposals at the front;
 * decideProposal and approveAllProposals move waiting proposals to approved or dismissed;
 * settleProposal counts steps on proposals approved in parts. The prune functions keep waiting
 * proposals consistent when a goal or measure is removed. Edits to the list are reported through
 * change.proposals, via prepend, markPut, removeWhere and removeMarked.
 */
#include "store/proposals.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <unordered_set>

#include "plan/canonical_json.h"
#include "plan/json_object.h"
#include "store/changes.h"
#include "store/list_edits.h"

namespace lumaro {
namespace {

// Parses with full double precision, so numbers in a stored change, such as targets, read back
// exactly.
rapidjson::Document parseChange(const std::string& text) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  return doc;
}

// Only the top-level type is checked, so a batch that contains an open change does not count as
// opening a page.
bool opensAPage(const ProposalOption& option) {
  rapidjson::Document change = parseChange(option.change);
  const rapidjson::Value* type = field(change, "type");
  return type && type->IsString() && textOf(*type) == "open";
}

}  // namespace

std::string_view nameOf(Decision decision) {
  switch (decision) {
    case Decision::none: return "none";
    case Decision::dismissed: return "dismissed";
    case Decision::stale: return "stale";
    case Decision::approved: return "approved";
  }
  // Reached only for a value outside the four enumerators, such as an integer cast to Decision.
  return "none";
}

// Both sets are filled from every proposal in the plan, whatever its state, so a key that was once
// dismissed or approved is never raised again.
void raiseProposals(Plan& plan, std::vector<Proposal> raised, StoreContext& context, PlanChange& change) {
  std::unordered_set<std::string> keys;
  std::unordered_set<std::string> ids;
  for (const Proposal& p : plan.proposals) {
    keys.insert(p.key);
    ids.insert(p.id);
  }
  std::vector<Proposal> fresh;
  // A key repeated within the raised list is taken once, so no key is ever held twice.
  for (Proposal& p : raised) {
    if (!keys.insert(p.key).second) continue;
    // So is an id: a proposal about something new whose id is taken gets a
    // new one, and the page learns it from the patch.
    while (!ids.insert(p.id).second) p.id = makeId("p", context.random.next(), context.now);
    fresh.push_back(std::move(p));
  }
  // prepend keeps the raised order ahead of the old list (new, other, old in the tests). When
  // every raised proposal was a duplicate, nothing is touched or reported.
  if (!fresh.empty()) prepend(plan.proposals, std::move(fresh), change.proposals);
}

Decision decideProposal(Plan& plan, const std::string& proposalId, const std::optional<std::string>& optionId,
                        StoreContext& context, PlanChange& change) {
  const Proposal* found = findById(plan.proposals, proposalId);
  if (!found || found->state != ProposalState::waiting) return Decision::none;
  // The option is copied out of the proposal because applyChange may change plan.proposals, which
  // would leave found and its options dangling. If two options share the id, the last one wins; an
  // unknown id leaves no option, and the proposal is dismissed without applying anything.
  std::optional<ProposalOption> option;
  if (optionId)
    for (const ProposalOption& o : found->options)
      if (o.id == *optionId) option = o;
  bool tookEffect = false;
  if (option) {
    rapidjson::Document doc = parseChange(option->change);
    tookEffect = applyChange(plan, doc, context, change);
  }
  // The change may have added to the proposals' neighbours: look the proposal up again.
  Proposal* proposal = findById(plan.proposals, proposalId);
  // The applied change may have removed the proposal itself.
  if (!proposal) return Decision::none;
  proposal->state = tookEffect ? ProposalState::approved : ProposalState::dismissed;
  proposal->decidedAt = context.now;
  // The chosen option is kept only when its change took effect; stale and dismissed proposals have
  // it cleared.
  if (tookEffect) proposal->chosenOptionId = option->id;
  else proposal->chosenOptionId.reset();
  change.proposals.markPut(proposalId);
  // Both outcomes store the state dismissed. They differ only in what is returned: no option gives
  // dismissed, and an option whose change did nothing gives stale.
  if (!option) return Decision::dismissed;
  return tookEffect ? Decision::approved : Decision::stale;
}

void settleProposal(Plan& plan, const std::string& proposalId, double added, double of, StoreContext& context,
                    PlanChange& change) {
  // Needs added ≥ 1 and of ≥ added. A NaN fails both comparisons, so it is rejected too.
  if (!(added >= 1 && of >= added)) return;
  Proposal* proposal = findById(plan.proposals, proposalId);
  if (!proposal) return;
  // A waiting proposal is approved with its first option. Example: added 2 of 5 stores partial {2,
  // 5}.
  if (proposal->state == ProposalState::waiting) {
    proposal->state = ProposalState::approved;
    proposal->decidedAt = context.now;
    if (!proposal->options.empty()) proposal->chosenOptionId = proposal->options.front().id;
    if (added < of) proposal->partial = ProposalSteps{added, of, {}};
    else proposal->partial.reset();
  } else if (proposal->state == ProposalState::approved && proposal->partial) {
    // Later calls add to the stored count and compare it with the stored of; the call's own `of`
    // is ignored. Example: 2 stored plus 3 gives 5 ≥ 5, so partial is cleared.
    const double count = proposal->partial->added + added;
    if (count >= proposal->partial->of) proposal->partial.reset();
    else proposal->partial->added = count;
  } else {
    // Dismissed proposals, and approved ones with no count pending, are left alone and not
    // reported.
    return;
  }
  change.proposals.markPut(proposalId);
}

ApprovedAll approveAllProposals(Plan& plan, StoreContext& context, PlanChange& change) {
  ApprovedAll done;
  // The ids are collected first because each decision may change plan.proposals; each id is then
  // looked up again before use.
  std::vector<std::string> waiting;
  for (const Proposal& p : plan.proposals)
    if (p.state == ProposalState::waiting) waiting.push_back(p.id);
  for (const std::string& id : waiting) {
    const Proposal* proposal = findById(plan.proposals, id);
    if (!proposal || proposal->options.empty() || opensAPage(proposal->options.front())) continue;
    const std::string optionId = proposal->options.front().id;
    // The kind is read before deciding, since decideProposal may move or remove the proposal that
    // the pointer refers to.
    const bool nudge = proposal->kind == ProposalKind::checkInNudge;
    const Decision decision = decideProposal(plan, id, optionId, context, change);
    if (decision == Decision::approved) ++done.approved;
    if (decision == Decision::stale) ++done.stale;
    // checkIn becomes true only when a nudge's change actually took effect.
    done.checkIn = done.checkIn || (nudge && decision == Decision::approved);
  }
  return done;
}

void dropWaitingProposalsOf(Plan& plan, const std::string& goalId, PlanChange& change) {
  removeWhere(
      plan.proposals,
      [&](const Proposal& p) { return p.state == ProposalState::waiting && p.goalId == goalId; },
      change.proposals);
}

// First removes every proposal about the goal, in any state. Then, in each remaining waiting
// proposal, strips the changes that name the goal from every option and rewrites that option as
// canonical JSON.
void pruneProposalsOfGoal(Plan& plan, const std::string& goalId, PlanChange& change) {
  removeWhere(plan.proposals, [&](const Proposal& p) { return p.goalId == goalId; }, change.proposals);
  // Sized after the removal, so its indexes match the list that the loop walks.
  std::vector<bool> emptied(plan.proposals.size());
  for (std::size_t i = 0; i < plan.proposals.size(); ++i) {
    Proposal& p = plan.proposals[i];
    if (p.state != ProposalState::waiting) continue;
    bool pruned = false;
    bool leftEmpty = false;
    for (ProposalOption& option : p.options) {
      rapidjson::Document doc = parseChange(option.change);
      if (!pruneGoalChanges(doc, goalId, doc.GetAllocator())) continue;
      option.change = canonicalJson(doc);
      pruned = true;
      leftEmpty = leftEmpty || isEmptyBatch(doc);
    }
    // One option left as an empty batch removes the whole proposal, even if its other options were
    // only pruned.
    if (leftEmpty) emptied[i] = true;
    else if (pruned) change.proposals.markPut(p.id);
  }
  removeMarked(plan.proposals, emptied, change.proposals);
}

void pruneProposalsOfMeasure(Plan& plan, const std::string& measureId, PlanChange& change) {
  // The loop removes nothing from plan.proposals, so indexes stay valid until removeMarked runs.
  std::vector<bool> emptied(plan.proposals.size());
  for (std::size_t i = 0; i < plan.proposals.size(); ++i) {
    Proposal& p = plan.proposals[i];
    if (p.state != ProposalState::waiting) continue;
    const std::size_t before = p.options.size();
    p.options.erase(std::remove_if(p.options.begin(), p.options.end(),
                                   [&](const ProposalOption& o) {
                                     return setsTargetOf(parseChange(o.change), measureId);
                                   }),
                    p.options.end());
    // A proposal with no option removed is not reported.
    if (p.options.size() == before) continue;
    if (p.options.empty()) emptied[i] = true;
    else change.proposals.markPut(p.id);
  }
  removeMarked(plan.proposals, emptied, change.proposals);
}

}  // namespace lumaro
