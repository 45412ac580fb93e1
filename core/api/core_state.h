// The one store of the core: the open plan and the day taken as today.
#pragma once

#include <memory>
#include <optional>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// A plan with the score index built from it once, so that views cost a
// lookup rather than a rebuild. The index points into `plan`, so an OpenPlan
// never moves: it lives behind a pointer and is replaced whole.
struct OpenPlan {
  explicit OpenPlan(Plan opened);
  OpenPlan(const OpenPlan&) = delete;
  OpenPlan& operator=(const OpenPlan&) = delete;

  const Plan plan;
  const ScoreIndex index;
};

struct CoreState {
  std::unique_ptr<const OpenPlan> open;  // checked and migrated
  std::optional<DateKey> fixedToday;     // set by the start-up option `today`
};

}  // namespace lumaro
