// The proposal engine's seam: the page's timer asks the core to run the engine
// on the open plan, and what it raises goes into the plan through the store.
#include <string>

#include "api/command_groups.h"
#include "api/store_answer.h"
#include "coaching/proposal_engine.h"
#include "coaching/raising.h"
#include "store/proposals.h"

namespace lumaro {
namespace {

// {today?} -> a store answer whose result is the number of proposals raised.
// Not a commit: `updatedAt` stays, as with raiseProposals.
CommandResult runProposalEngineCommand(OnOpenPlan& call, Args&) {
  Plan& plan = call.open.plan;
  std::vector<Proposal> proposals =
      runProposalEngine(plan, call.open.index, call.today, ProposalIds{call.state.random, call.now});
  const std::size_t before = plan.proposals.size();
  StoreContext context{call.now, call.today, call.state.random};
  PlanChange change;
  raiseProposals(plan, std::move(proposals), context, change);
  return storeAnswer(plan, change, std::to_string(plan.proposals.size() - before));
}

}  // namespace

std::span<const Command> coachingCommands() {
  static constexpr Command kCommands[] = {
      {"runProposalEngine", onOpenPlan<runProposalEngineCommand>},
  };
  return kCommands;
}

}  // namespace lumaro
