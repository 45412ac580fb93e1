#include "coaching/proposal_engine.h"

namespace lumaro {

std::vector<Proposal> runProposalEngine(const Plan&, const ScoreIndex&, const DateKey&, Time) { return {}; }

}  // namespace lumaro
