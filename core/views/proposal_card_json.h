/*
 * Declares the JSON writer for a proposal card.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/proposal_card.h"

namespace lumaro {

void writeProposalCard(JsonWriter& out, const ProposalCard& card);

}  // namespace lumaro
