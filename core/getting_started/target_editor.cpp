/*
 * Builds a measure's target editor by its kind. Done-or-not gets only a sentence, a feeling gets a
 * face from 1 to 5, and every other kind gets a number stepper whose maximum, step and unit come
 * from targetMaximum, targetStep and targetUnitText. changeTarget tests a typed number on a copy
 * through targetComplete, so a refused number leaves the target at its old value and the alert
 * quotes the old wording. changeFeeling stores 20 per face and always saves.
 */
#include "getting_started/target_editor.h"

#include <algorithm>
#include <cmath>

#include "plan/js_lower_case.h"
#include "plan/js_text.h"
#include "plan/names.h"
#include "scoring/measure_score.h"
#include "wording/measure_words.h"

namespace lumaro {
namespace {

// Trimming and lower-casing let " Nights " and "EVENINGS" match the fixed spellings.
std::string lowerTrimmedUnit(const Measure& measure) { return jsLowerCase(trimText(measure.unit)); }

std::string hintOf(const Measure& measure, const DateKey& endDate) {
  return measure.label + ": " + measurePhrase(measure, endDate);
}

}  // namespace

double targetStep(double target) {
  // Thresholds use the magnitude, so -250 steps by 25 just as 250 does.
  const double size = std::fabs(target);
  if (size >= 5000) return 500;
  if (size >= 1000) return 100;
  if (size >= 200) return 25;
  if (size >= 60) return 10;
  if (size >= 20) return 5;
  return 1;
}

std::string targetUnitText(const Measure& measure) {
  const std::string lower = lowerTrimmedUnit(measure);
  // The dollar spellings become "dollars" after trimming and lower-casing. Any other unit keeps
  // its own case, trimmed.
  const std::string unit = lower == "dollar" || lower == "dollars" || lower == "usd" || lower == "$"
                               ? std::string("dollars")
                               : std::string(trimText(measure.unit));
  // A number being moved has no period, even when its unit is dollars.
  if (measure.kind == MeasureKind::moveNumber) return unit;
  const std::string per = "per " + std::string(nameOf(measure.period));
  return unit.empty() ? per : unit + " " + per;
}

double targetMaximum(const Measure& measure) {
  const std::string unit = lowerTrimmedUnit(measure);
  const bool daysOfWeek = unit == "days" || unit == "nights" || unit == "evenings" || unit == "mornings";
  // Seven applies only to a weekly how-often measure counted in those units; everything else gets
  // 1,000,000.
  return measure.kind == MeasureKind::howOften && measure.period == Period::week && daysOfWeek ? 7 : 1'000'000;
}

TargetEditor targetEditor(const Measure& measure, const std::string& goalName, const DateKey& endDate) {
  TargetEditor editor;
  editor.label = "My target for " + goalName;
  if (measure.kind == MeasureKind::doneOrNot) {
    editor.mode = TargetMode::doneOrNot;
    editor.text = measurePhrase(measure, endDate) + ". This goal is either done or not, so there is no number to set.";
    return editor;
  }
  if (measure.kind == MeasureKind::howItFeels) {
    editor.mode = TargetMode::feeling;
    // The stored target divided by 20, rounded half away from zero and held to 1 to 5. For
    // example, 70 gives 3.5, which becomes 4, 0 becomes 1, and 140 gives 7, which is capped at 5.
    editor.face = static_cast<int>(std::clamp(std::round(measure.target / 20), 1.0, 5.0));
    editor.hint = measurePhrase(measure, endDate);
    return editor;
  }
  // The minimum keeps its default of 0.
  editor.maximum = targetMaximum(measure);
  editor.step = targetStep(measure.target);
  editor.unit = targetUnitText(measure);
  editor.hint = hintOf(measure, endDate);
  return editor;
}

TargetChange changeTarget(const Measure& measure, double typed, const DateKey& endDate) {
  Measure changed = measure;
  changed.target = typed;
  // Completeness is judged on the copy carrying the typed number, and its hint uses the new
  // number.
  if (targetComplete(changed)) return {true, typed, std::nullopt, hintOf(changed, endDate)};
  // The reason depends only on the kind. The returned target and the quoted phrase both come from
  // the unchanged measure.
  const std::string reason = measure.kind == MeasureKind::moveNumber
                                 ? "My target has to be different from where I am starting."
                                 : "My target needs to be more than 0.";
  return {false, measure.target,
          reason + " Your plan keeps \"" + measurePhrase(measure, endDate) + "\" until you choose another number.",
          hintOf(measure, endDate)};
}

TargetChange changeFeeling(const Measure& measure, int face, const DateKey& endDate) {
  Measure changed = measure;
  // Out-of-range faces are clamped first, so 9 stores 100 and 0 stores 20.
  changed.target = std::clamp(face, 1, 5) * 20.0;
  return {true, changed.target, std::nullopt, measurePhrase(changed, endDate)};
}

}  // namespace lumaro
