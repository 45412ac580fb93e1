// What every store operation may read besides the plan: the time, the day
// taken as today and the random numbers that new ids are made of.
#pragma once

#include <string>
#include <string_view>

#include "plan/ids.h"
#include "plan/records.h"

namespace lumaro {

struct StoreContext {
  Time now = 0;
  DateKey today;
  Mulberry32& random;
};

inline std::string newId(StoreContext& context, std::string_view prefix) {
  return makeId(prefix, context.random.next(), context.now);
}

}  // namespace lumaro
