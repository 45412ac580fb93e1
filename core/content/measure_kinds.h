// The six kinds of measure with the words the measure form asks them in, the
// check-in rhythms and the lengths a goal may be given.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

// What a new measure of a kind starts with; numbers are text as typed.
struct MeasureDraftDefaults {
  std::string_view unit;
  Period period = Period::week;
  std::string_view target;
  std::string_view start;
};

struct MeasureKindInfo {
  MeasureKind kind = MeasureKind::howOften;
  std::string_view name;    // "How often"
  std::string_view prompt;  // the question the measure form asks
  std::string_view hint;
  MeasureDraftDefaults draft;
};

// The six kinds, in the order they are always offered.
std::span<const MeasureKindInfo> measureKinds();
const MeasureKindInfo& measureKindInfo(MeasureKind kind);

struct RhythmInfo {
  Rhythm rhythm = Rhythm::weekly;
  std::string_view label;  // "Every day", "2 times per week", "Once a week"
};

std::span<const RhythmInfo> rhythms();
std::string_view rhythmLabel(Rhythm rhythm);

struct EvaluatePeriod {
  int weeks = 0;
  std::string_view label;  // "2 weeks", "1 month", ...
};

// The lengths offered for a goal, shortest first.
std::span<const EvaluatePeriod> evaluatePeriods();

// The offered period's label for that many weeks, else "{n} weeks" ("1 week").
std::string evaluateLabel(double weeks);

}  // namespace lumaro
