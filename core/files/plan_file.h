// The whole plan as a file: written so it restores exactly, and read back
// from whatever file the person chooses, with one message when it cannot be
// used. Reading never touches the open plan; replacing it is the store's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

// The plan as JSON indented by two spaces, UTF-8 without a byte-order mark,
// every field kept (the journal and private answers included).
std::string planFileText(const Plan& plan);

// The messages a person sees when a file cannot be used.
inline constexpr std::string_view kPlanFileUnreadable =
    "That file could not be read as a plan. Choose a file made with Export everything (JSON). "
    "Nothing was changed.";
inline constexpr std::string_view kPlanFileUnopened =
    "That file could not be opened. Choose a file made with Export everything (JSON). "
    "Nothing was changed.";
// "That file is not a whole Lumaro plan. {problem} Choose ..."
std::string notAWholePlanMessage(std::string_view problem);

struct PlanFileRead {
  std::optional<Plan> plan;  // ready to use: completed, checked and migrated
  std::string message;       // for the person, when there is no plan
};

// Reads a plan file. Missing profile fields and settings get their defaults
// (a profile without `createdAt` begins a new lineage at `now`), an
// `updatedAt` that is not a number becomes `now`, and `isSample` holds only
// when it is exactly true; then the plan check and the migrations.
PlanFileRead readPlanFile(std::string_view text, Time now);

// The file's plan with the journal and private answers of the current one.
Plan keepPrivateParts(Plan filePlan, const Plan& current);

// Whether an import may offer to keep the current private parts: the file
// has none, the current plan has some and is not the example.
bool offersKeepingPrivateParts(const Plan& filePlan, const Plan& current);

}  // namespace lumaro
