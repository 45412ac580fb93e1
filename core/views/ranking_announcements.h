// What a ranked list says while a row is moved from the keyboard: templates
// with {goal}, {n} and {m}. Each list has its own words; the page speaks
// them all the same way.
#pragma once

#include <string>

#include "plan/json_writer.h"

namespace lumaro {

struct RankingAnnouncements {
  std::string instructions;
  std::string pickUp;
  std::string over;
  std::string drop;
  std::string putBack;      // dropped outside the list
  std::string cancel;
  std::string unknownGoal;  // the name said for a row that cannot be found
};

void writeRankingAnnouncements(JsonWriter& out, const RankingAnnouncements& words);

}  // namespace lumaro
