// The Changes a proposal's option carries: applying one, and pruning them
// when the goal or measure they name goes away.
#pragma once

#include <rapidjson/document.h>

#include <string>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

// Applies a change that passed the change test; true when it took effect. A
// change that no longer fits the plan (its goal left the active state, the
// date is not later, the target is the same, the Me Do exists) does nothing.
bool applyChange(Plan& plan, const rapidjson::Value& change, StoreContext& context, PlanChange& planChange);

// Removes, from a batch at any depth, the inner changes that name the goal; a
// nested batch left empty goes with them. True when anything was removed.
bool pruneGoalChanges(rapidjson::Value& change, const std::string& goalId, rapidjson::Document::AllocatorType& alloc);

// True for a batch that holds nothing.
bool isEmptyBatch(const rapidjson::Value& change);

// True when the change sets the measure's target, itself or inside a batch.
bool setsTargetOf(const rapidjson::Value& change, const std::string& measureId);

}  // namespace lumaro
