// The one store of the core: the open plan and the day taken as today.
#pragma once

#include <memory>
#include <optional>

#include "plan/ids.h"
#include "plan/plan_json.h"
#include "plan/plan_text_slices.h"
#include "plan/records.h"
#include "scoring/score_index.h"
#include "store/plan_change.h"

namespace lumaro {

// A plan with the score index built from it once, so that views cost a
// lookup rather than a rebuild. The index points into `plan`, so an OpenPlan
// never moves: it lives behind a pointer. The store changes `plan` in place
// and calls `reindex` with what changed whenever goals, measures or check-ins did.
struct OpenPlan {
  explicit OpenPlan(Plan opened);
  OpenPlan(const OpenPlan&) = delete;
  OpenPlan& operator=(const OpenPlan&) = delete;

  void reindex();
  // After a store operation: nothing when only goals changed, only the
  // measures whose check-ins were put when nothing else that scores changed,
  // else the whole index.
  void reindex(const PlanChange& change);

  Plan plan;
  ScoreIndex index;
};

struct CoreState {
  std::unique_ptr<OpenPlan> open;     // checked and migrated
  std::optional<DateKey> fixedToday;  // set by the start-up option `today`
  // The random digits of new ids. The page seeds it from the browser's random
  // source at every start (`seedIds`), so sessions do not repeat each other's
  // ids; tests seed it for repeatable runs.
  Mulberry32 random = seededRandom(1);
  std::optional<Time> fixedNow;       // set by `setClock`, else the handle's clock
  // Start-up's stored text, parsed and checked by `readStartPlan` in a task of
  // its own (or by `readStartSlice` in many) and made into the plan by the
  // `openStartPlan` that follows.
  std::optional<CheckedPlanText> startText;
  // The stored text handed over by `putStartText`, while `readStartSlice`
  // reads it a slice at a time.
  std::unique_ptr<PlanTextSlices> startSlices;
};

}  // namespace lumaro
