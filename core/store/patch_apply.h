// Applying a patch, in the form the store answers with, to a plan: how an
// undone or redone change reaches the open plan. The page keeps each change's
// patch and its inverse (made from its copy of the plan before the change),
// so the core needs no copy of a heavy plan and no inverse of its own for
// each operation.
//
// On top of the answer's form, a new record in a list's `put` may carry its
// place: `"at": {id: index}` puts it at that index of the finished list
// (taken in ascending order), which is how a record removed from the middle
// of years of check-ins comes back where it stood without the list's whole
// order. Every record is read and checked as a plan's own records are;
// nothing changes when any part of the patch is wrong.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "plan/records.h"
#include "store/plan_change.h"

namespace lumaro {

// Nothing when the patch was applied (and noted in `change`), else the
// sentence that says what is wrong with it. `updatedAt` is left to the stamp.
std::optional<std::string> applyPatch(Plan& plan, const rapidjson::Value& patch, PlanChange& change);

}  // namespace lumaro
