/*
 * Decides whether a proposal may be raised and adds it to the run's list. mayRaise checks the cap
 * first, then each proposal already in the plan and each one added this run, through blocks. raise
 * itself checks only the cap and an empty offer list, not keys or subjects, so a kind calls
 * mayRaise before it, as raiseVitalFew does.
 */
#include "coaching/raising.h"

#include "coaching/proposal_kinds.h"

namespace lumaro {
namespace {

// The kinds about one goal, or one scorecard; every other kind is about the
// whole plan, so one waiting of it is enough to hold back another.
bool sameSubject(ProposalKind kind, const Proposal& waiting, const About& about) {
  // Two waiting course corrections for goals g1 and g2 do not block each other, but two balance
  // proposals always do; two goals with no id compare equal, since both optionals are empty.
  switch (kind) {
    case ProposalKind::evaluate:
    case ProposalKind::courseCorrection: return waiting.goalId == about.goalId;
    case ProposalKind::newGoal: return waiting.scorecardId == about.scorecardId;
    default: return true;
  }
}

bool blocks(const Proposal& held, ProposalKind kind, const std::string& key, const About& about) {
  // A matching key blocks whatever the held proposal's state, so one no longer waiting still keeps
  // its key from being raised again; only waiting ones block by kind and subject.
  if (held.key == key) return true;
  return held.state == ProposalState::waiting && held.kind == kind && sameSubject(kind, held, about);
}

}  // namespace

std::string_view proposalKindLabel(ProposalKind kind) {
  switch (kind) {
    case ProposalKind::evaluate: return "Time to evaluate";
    case ProposalKind::courseCorrection: return "Course correction";
    case ProposalKind::vitalFew: return "The vital few";
    case ProposalKind::balance: return "Balance";
    case ProposalKind::weeklyReview: return "Weekly review";
    case ProposalKind::checkInNudge: return "Check-in";
    // newGoal falls out to the return below, which also labels any value outside the listed
    // enumerators.
    case ProposalKind::newGoal: break;
  }
  return "A goal to consider";
}

// Counts only the proposals added this run, not those already waiting in the plan.
bool runIsFull(const Raising& raising) { return raising.added.size() >= kProposalsPerRun; }

bool mayRaise(const Raising& raising, ProposalKind kind, const std::string& key, const About& about) {
  if (runIsFull(raising)) return false;
  // Both lists are searched because proposals added earlier in this run are not yet in the plan.
  for (const Proposal& held : raising.plan.proposals)
    if (blocks(held, kind, key, about)) return false;
  for (const Proposal& held : raising.added)
    if (blocks(held, kind, key, about)) return false;
  return true;
}

void raise(Raising& raising, ProposalKind kind, std::string key, std::string title, std::string reason,
           std::vector<Offer> offers, const About& about) {
  // Returns without a sign; a caller can tell whether the proposal went in only by looking at
  // added.
  if (offers.empty() || runIsFull(raising)) return;
  Proposal proposal;
  // Each id draws a new number from the shared generator, the proposal's first and then one per
  // option, so raising the same things in another order gives other ids.
  proposal.id = makeId("p", raising.ids.random.next(), raising.ids.now);
  proposal.kind = kind;
  proposal.title = std::move(title);
  proposal.reason = std::move(reason);
  proposal.key = std::move(key);
  for (Offer& offer : offers) {
    ProposalOption option;
    option.id = makeId("o", raising.ids.random.next(), raising.ids.now);
    option.label = std::move(offer.label);
    option.change = std::move(offer.change);
    proposal.options.push_back(std::move(option));
  }
  proposal.goalId = about.goalId;
  proposal.scorecardId = about.scorecardId;
  proposal.state = ProposalState::waiting;
  // createdAt comes from the Raising, not from ids.now, so every proposal of a run shares one
  // creation time.
  proposal.createdAt = raising.createdAt;
  raising.added.push_back(std::move(proposal));
}

}  // namespace lumaro
