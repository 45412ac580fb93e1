// The answer a store operation sends the page: only what changed.
//
//   {"set": {field: value...}, "unset": [field...],
//    "lists": {list: {"removed": [id...], "put": [record...], "order": [id...]}}}
//
// Empty parts are left out. A put record whose id the list holds replaces it
// in place; a new one goes at the end, or at the front of journal,
// motivation and proposals, in the order the put list gives.
#pragma once

#include "plan/json_writer.h"
#include "plan/records.h"
#include "store/plan_change.h"

namespace lumaro {

void writePatch(JsonWriter& out, const Plan& plan, const PlanChange& change);

// Marks every field of `next` set and every field only `previous` had unset:
// the patch of a plan replaced whole.
void markWholePlan(const Plan& previous, const Plan& next, PlanChange& change);

}  // namespace lumaro
