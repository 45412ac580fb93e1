// The result of one measure over one week.
#pragma once

#include <optional>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct WeekResult {
  std::optional<double> actual;  // the amount, mean, reading or 1/0 the week came to
  std::optional<double> score;   // 0 to 100; none when there is nothing to score
  int entries = 0;               // check-ins dated inside the window
};

struct WeekOptions {
  std::optional<DateKey> through;  // ends the window early: this week so far
  std::optional<DateKey> goalEnd;  // the goal's end date, for things never done
};

// The window runs from the Monday `week` to its Sunday, or to `through` when
// that is earlier. A moved number and a done-or-not carry forward from days
// before the window; the other kinds add up only what is inside it.
WeekResult weekResult(const Measure& measure, const ScoreIndex& index, const WeekKey& week,
                      const WeekOptions& options = {});

}  // namespace lumaro
