// What every store operation may read besides the plan: the time, the day
// taken as today and the random numbers that new ids are made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/ids.h"
#include "plan/records.h"

namespace lumaro {

struct StoreContext {
  Time now = 0;
  DateKey today;
  Mulberry32& random;
};

// A new id for a record of `list`, never one the list already holds: two
// records with one id would both go when either is removed. A clash draws
// again; the time digits stay, the random digits change.
template <typename Record>
std::string newId(StoreContext& context, std::string_view prefix, const std::vector<Record>& list) {
  for (;;) {
    std::string id = makeId(prefix, context.random.next(), context.now);
    bool held = false;
    for (const Record& record : list)
      if (record.id == id) {
        held = true;
        break;
      }
    if (!held) return id;
  }
}

}  // namespace lumaro
