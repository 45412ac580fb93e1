// What keeping the plan needs to know of a plan, read once in the core so the
// page never works it out itself. Each fact costs a look at a few fields, so
// every answer that changes the plan can carry them.
#pragma once

#include <string>

#include "plan/records.h"

namespace lumaro {

struct PlanFacts {
  Time lineage = 0;  // plans of one lineage are versions of one plan
  Time updatedAt = 0;
  bool isSample = false;
  bool blank = false;         // nothing of the user's in it yet
  bool real = false;          // neither a sample nor blank: never replaced unasked
  bool privateParts = false;  // notes or reflection answers
};

PlanFacts factsOf(const Plan& plan);

// "{lineage}.{updatedAt}", both numbers written as JavaScript writes them:
// the marker a copy of the page with a plan inside leaves in storage.
std::string seedMarker(const PlanFacts& facts);

}  // namespace lumaro
