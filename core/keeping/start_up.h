// Which plan the page opens with, from what storage and the page itself hold.
#pragma once

#include <string_view>

#include "keeping/facts.h"

namespace lumaro {

enum class StartPut { stored, example, embedded };

struct StartupChoice {
  StartPut put = StartPut::example;
  // Show the stored plan but ask whether to use the embedded one instead.
  bool askSeed = false;

  bool operator==(const StartupChoice&) const = default;
};

// `stored` is the stored plan unless it is a sample; `embedded` the plan a
// saved copy of the page carries; `markerSeen` whether storage already held
// the embedded plan's seed marker. Null means there is none.
// "stored", "example" or "embedded", as the page reads the choice.
std::string_view nameOf(StartPut put);

StartupChoice startupPlan(const PlanFacts* stored, const PlanFacts* embedded, bool markerSeen);

}  // namespace lumaro
