// The steps of local saving: what a change of the user's leads to, whether
// the write goes ahead, which plan is the kept one, and whether a plan another
// window wrote replaces the one on screen. A blank plan never goes over a
// kept real plan of another lineage unasked.
#pragma once

#include <optional>
#include <vector>

#include "keeping/facts.h"

namespace lumaro {

// The kept plan after a plan was written or read: that plan, none, or the
// one kept before.
enum class KeptAfter { plan, none, kept };

KeptAfter keptAfter(const PlanFacts* kept, const PlanFacts& plan);

struct ChangeFacts {
  PlanFacts plan;
  std::optional<Time> keptLineage;
  std::optional<Time> accepted;  // the lineage the user agreed to go on with
  std::vector<Time> blankLineages;  // lineages seen while their plan was blank
  bool startingOver = false;
  bool asking = false;
};

enum class ChangeThen {
  stop,
  schedule,
  ask,  // ask about the new plan, and write nothing for now
};

struct ChangeStep {
  ChangeThen then = ChangeThen::stop;
  bool accept = false;  // accept the plan's lineage
  bool noteBlank = false;  // add the plan's lineage to the blank ones
  bool endStartingOver = false;

  bool operator==(const ChangeStep&) const = default;
};

ChangeStep changeStep(const ChangeFacts& facts);

struct WriteFacts {
  bool dirty = false;
  PlanFacts plan;
  std::optional<Time> keptLineage;
  bool asking = false;
};

// `clean` drops dirty without writing; `hold` writes nothing and stays dirty.
enum class WriteStep { nothing, clean, hold, write };

WriteStep writeStep(const WriteFacts& facts);

struct AdoptFacts {
  PlanFacts incoming;
  PlanFacts current;
  bool dirty = false;
  bool choiceOpen = false;
};

bool adoptsOtherWindow(const AdoptFacts& facts);

}  // namespace lumaro
