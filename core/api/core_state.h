// The one store of the core: the open plan and the day taken as today.
#pragma once

#include <optional>

#include "plan/records.h"

namespace lumaro {

struct CoreState {
  std::optional<Plan> plan;           // the open plan, checked and migrated
  std::optional<DateKey> fixedToday;  // set by the start-up option `today`
};

}  // namespace lumaro
