// Counts that several pages show: the proposals waiting in Ovrin and the
// points earned.
#pragma once

#include "plan/records.h"

namespace lumaro {

int waitingProposals(const Plan& plan);

// The sum of every points entry.
double pointsTotal(const Plan& plan);

}  // namespace lumaro
