// The target editor of a goal being ranked: what it offers for the goal's
// first way to know, and whether a number typed there may be saved.
#pragma once

#include <optional>
#include <string>

#include "plan/records.h"

namespace lumaro {

// The stepper's step for a target of this size: 1 up to 20, then 5, 10, 25,
// 100 and 500 from 5,000.
double targetStep(double target);

// "dollars per week", "kg" (a number moved), "per day" (no unit).
std::string targetUnitText(const Measure& measure);

// 7 for days, nights, evenings or mornings a week; else 1,000,000.
double targetMaximum(const Measure& measure);

enum class TargetMode { doneOrNot, feeling, number };

struct TargetEditor {
  TargetMode mode = TargetMode::number;
  std::string label;     // "My target for {name}"
  std::string text;      // done or not: the sentence shown in place of a number
  int face = 3;          // a feeling: the face shown, 1 to 5
  double minimum = 0;
  double maximum = 1'000'000;
  double step = 1;
  std::string unit;
  std::string hint;      // "{label}: {phrase}", or the phrase for a feeling
};

TargetEditor targetEditor(const Measure& measure, const std::string& goalName, const DateKey& endDate);

// A number typed into the stepper: saved only when the measure with it is
// complete; otherwise the alert says why and what the plan keeps.
struct TargetChange {
  bool saves = false;
  double target = 0;  // what the measure's target becomes (the face's number for a feeling)
  std::optional<std::string> alert;
  std::string hint;
};

TargetChange changeTarget(const Measure& measure, double typed, const DateKey& endDate);

// A feeling's face: level k stores k × 20.
TargetChange changeFeeling(const Measure& measure, int face, const DateKey& endDate);

}  // namespace lumaro
