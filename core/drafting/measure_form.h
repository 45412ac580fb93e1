// What the measure form shows for a draft as typed: its problems, the face a
// feeling target picks, whether a limit of zero asks where things stand now,
// and the target in words once the draft is complete.
#pragma once

#include <optional>
#include <string>

#include "drafting/measure_draft.h"
#include "plan/records.h"

namespace lumaro {

struct MeasureForm {
  MeasureProblems problems;
  // The face (1 to 5) a feeling target picks; none below 20.
  std::optional<int> face;
  // A limit read as exactly zero: the form asks how many there are now.
  bool zeroLimit = false;
  // "4 days per week", "Done by Mar 3": the target sentence of the finished
  // measure, given once the draft has no problem but, perhaps, its label.
  std::optional<std::string> readsAs;
};

// `endDate` dates a one-time measure ("Done by Mar 3").
MeasureForm measureForm(const MeasureDraft& draft, const std::optional<DateKey>& endDate);

}  // namespace lumaro
