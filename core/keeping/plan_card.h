// What a card in the choice between two plans says about one of them.
#pragma once

#include <string>

#include "plan/records.h"

namespace lumaro {

struct PlanCard {
  std::string title;        // the trimmed name, or what to say instead
  bool empty = false;       // nothing the user put in: nothing worth a copy
  std::string counts;       // "3 goals, 1,234 check-ins, 1 journal entry"
  std::string lastChanged;  // "Last changed January 5, 2025"
};

PlanCard planCardOf(const Plan& plan);

}  // namespace lumaro
