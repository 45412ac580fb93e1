// Proposals the plan raises about itself: raising, deciding, settling and
// keeping them in step with the goals and measures they name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

enum class Decision { none, dismissed, stale, approved };
std::string_view nameOf(Decision decision);

// Puts at the front the proposals whose key the plan has never held, in any
// state; one whose id is already held gets a new id. Not a commit: the
// caller does not stamp.
void raiseProposals(Plan& plan, std::vector<Proposal> raised, StoreContext& context, PlanChange& change);

// Applies the chosen option's change and marks the waiting proposal approved
// (it took effect) or dismissed. "none" for an unknown or decided proposal.
Decision decideProposal(Plan& plan, const std::string& proposalId, const std::optional<std::string>& optionId,
                        StoreContext& context, PlanChange& change);

// Records `added` more of `of` steps done on a proposal approved in steps.
void settleProposal(Plan& plan, const std::string& proposalId, double added, double of, StoreContext& context,
                    PlanChange& change);

struct ApprovedAll {
  int approved = 0;      // took effect
  int stale = 0;         // no longer fitted, so recorded as dismissed
  bool checkIn = false;  // a check-in nudge was among those decided
};

// Decides every waiting proposal by its first option, except those whose
// first option opens a page.
ApprovedAll approveAllProposals(Plan& plan, StoreContext& context, PlanChange& change);

// Drops the waiting proposals about the goal.
void dropWaitingProposalsOf(Plan& plan, const std::string& goalId, PlanChange& change);

// Drops every proposal about the goal, and prunes the changes that name it
// from the batches of the waiting ones; a proposal left with an empty batch goes.
void pruneProposalsOfGoal(Plan& plan, const std::string& goalId, PlanChange& change);

// Drops the options that would set the measure's target; a waiting proposal
// left with no option goes.
void pruneProposalsOfMeasure(Plan& plan, const std::string& measureId, PlanChange& change);

}  // namespace lumaro
