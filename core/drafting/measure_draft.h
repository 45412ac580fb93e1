// A way to know while it is being typed: every number held as the text the
// person typed, the rules that turn it into a measure, and what is still
// missing from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

struct MeasureDraft {
  std::string key;  // tells rows of one page apart; the page makes it
  MeasureKind kind = MeasureKind::howOften;
  MeasureRole role = MeasureRole::doing;
  std::string label;
  std::string unit;
  Period period = Period::week;
  std::string target;  // as typed; empty for none
  std::string start;

  bool operator==(const MeasureDraft&) const = default;
};

// An empty label and the kind's own unit, period, target and start.
MeasureDraft newMeasureDraft(std::string key, MeasureKind kind = MeasureKind::howOften,
                             MeasureRole role = MeasureRole::doing);

// A stored measure (or a measure of a goal draft) for editing: its numbers
// as plain text, empty when missing or not finite.
MeasureDraft measureDraftOf(std::string key, const Measure& measure);

// The draft with another kind and that kind's unit, period, target and
// start. A unit the person typed themselves stays, unless the new kind has a
// fixed one (a rating or done).
MeasureDraft withKind(const MeasureDraft& draft, MeasureKind kind);

// A number as typed, with "$", "," and spaces ignored ("$1,200" is 1200);
// none when the rest is not a finite number ("12 kg").
std::optional<double> readTypedNumber(std::string_view text);

// The measure to store: label and unit trimmed, the unit and period a kind
// fixes, the target read (not a number when there is none; 1 for done or
// not) and a start only where the kind uses one.
Measure measureOfDraft(const MeasureDraft& draft);

// What is still missing, one sentence per field; all empty when the draft
// is ready.
struct MeasureProblems {
  std::optional<std::string> label, unit, target, start;

  int count() const { return !!label + !!unit + !!target + !!start; }
  bool empty() const { return count() == 0; }
  bool operator==(const MeasureProblems&) const = default;
};

MeasureProblems measureDraftProblems(const MeasureDraft& draft);

// The face (1 to 5) a typed feeling target picks, or none below 20.
std::optional<int> targetFace(std::string_view target);

}  // namespace lumaro
