/*
 * Converts between the form's all-text MeasureDraft and a stored Measure, and finds the problems a
 * draft shows. A draft starts from its kind's defaults or from a stored measure. withKind switches
 * the kind and keeps a unit the user typed. measureOfDraft reads the text fields as numbers and
 * forces the unit, period and target that some kinds fix. measureDraftProblems gives at most one
 * message per field, and asks targetComplete about the converted measure only when no target or
 * start message was found first.
 */
#include "drafting/measure_draft.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/measure_kinds.h"
#include "drafting/sentence_text.h"
#include "drafting/typed_number.h"
#include "plan/json_number.h"
#include "scoring/measure_score.h"
#include "store/store_text.h"

namespace lumaro {
namespace {

bool isBlank(std::string_view text) { return trimmedText(text).empty(); }

// Overwrites unit, period, target and start with the kind's defaults, but keeps key, role and
// label.
MeasureDraft withDefaults(MeasureDraft draft, MeasureKind kind) {
  const MeasureDraftDefaults& defaults = measureKindInfo(kind).draft;
  draft.kind = kind;
  draft.unit = std::string(defaults.unit);
  draft.period = defaults.period;
  draft.target = std::string(defaults.target);
  draft.start = std::string(defaults.start);
  return draft;
}

// A missing or non-finite number becomes empty text, so the form field shows blank.
std::string typedText(std::optional<double> n) {
  return n && std::isfinite(*n) ? numberText(*n) : std::string();
}

bool isDayWord(std::string_view unit) {
  const std::string lower = lowerAscii(unit);
  return lower == "days" || lower == "nights" || lower == "mornings" || lower == "evenings";
}

}  // namespace

MeasureDraft newMeasureDraft(std::string key, MeasureKind kind, MeasureRole role) {
  MeasureDraft draft;
  draft.key = std::move(key);
  draft.role = role;
  return withDefaults(std::move(draft), kind);
}

MeasureDraft measureDraftOf(std::string key, const Measure& measure) {
  MeasureDraft draft;
  draft.key = std::move(key);
  draft.kind = measure.kind;
  draft.role = measure.role;
  draft.label = measure.label;
  draft.unit = measure.unit;
  draft.period = measure.period;
  draft.target = typedText(measure.target);
  draft.start = typedText(measure.start);
  return draft;
}

MeasureDraft withKind(const MeasureDraft& draft, MeasureKind kind) {
  if (kind == draft.kind) return draft;
  const std::string typed = trimmedText(draft.unit);
  // The unit carries over only when the user typed something other than the old kind's default,
  // other than the fixed "rating" and "done", and the new kind takes a free unit.
  const bool keepsUnit = !typed.empty() && typed != measureKindInfo(draft.kind).draft.unit && typed != "rating" &&
                         typed != "done" && kind != MeasureKind::howItFeels && kind != MeasureKind::doneOrNot;
  MeasureDraft next = withDefaults(draft, kind);
  if (keepsUnit) next.unit = draft.unit;
  return next;
}

std::optional<double> readTypedNumber(std::string_view text) {
  std::string kept;
  // The text is collapsed first, then dollar signs, commas and spaces are dropped, so "$1, 200" is
  // read as 1200.
  for (char c : drafting::collapsedText(text))
    if (c != '$' && c != ',' && c != ' ') kept.push_back(c);
  return finiteNumber(kept);
}

Measure measureOfDraft(const MeasureDraft& draft) {
  Measure m;
  m.kind = draft.kind;
  m.role = draft.role;
  m.label = trimmedText(draft.label);
  // Feeling and done-or-not measures always get their fixed unit, whatever was typed.
  m.unit = draft.kind == MeasureKind::howItFeels  ? "rating"
           : draft.kind == MeasureKind::doneOrNot ? "done"
                                                  : trimmedText(draft.unit);
  m.period = draft.kind == MeasureKind::moveNumber || draft.kind == MeasureKind::doneOrNot ? Period::week
                                                                                          : draft.period;
  const std::optional<double> target = readTypedNumber(draft.target);
  // A done-or-not target is always 1. An unreadable target is stored as NaN.
  m.target = draft.kind == MeasureKind::doneOrNot ? 1
             : target                             ? *target
                                                  : std::numeric_limits<double>::quiet_NaN();
  const std::optional<double> start = readTypedNumber(draft.start);
  // A start is stored only for a moving number, or for a stay-under limit of exactly 0; otherwise
  // m.start keeps its default.
  const bool usesStart =
      draft.kind == MeasureKind::moveNumber || (draft.kind == MeasureKind::stayUnder && target && *target == 0);
  if (usesStart && start) m.start = *start;
  return m;
}

MeasureProblems measureDraftProblems(const MeasureDraft& draft) {
  MeasureProblems problems;
  const std::optional<double> t = readTypedNumber(draft.target);
  const std::optional<double> s = readTypedNumber(draft.start);
  const bool targetTyped = !isBlank(draft.target);
  const bool startTyped = !isBlank(draft.start);
  if (isBlank(draft.label))
    problems.label = draft.kind == MeasureKind::doneOrNot ? "Say what will be done, like \"Exam passed\"."
                                                          : "Say what you will count, like \"Days I exercised\".";
  switch (draft.kind) {
    case MeasureKind::howOften:
    case MeasureKind::howMuch:
      if (isBlank(draft.unit)) problems.unit = "Add a unit, like days or minutes.";
      // An empty field asks for a number, and typed text that cannot be read gets a different
      // message.
      if (!t) problems.target = targetTyped ? "My target needs to be a number." : "Add a number for my target.";
      else if (*t <= 0) problems.target = "My target needs to be more than zero.";
      else if (draft.kind == MeasureKind::howOften && draft.period == Period::week &&
               isDayWord(trimmedText(draft.unit)) && *t > 7)
        problems.target = "A week has seven days. Pick 7 or fewer.";
      break;
    case MeasureKind::stayUnder:
      if (isBlank(draft.unit)) problems.unit = "Add a unit, like drinks or dollars.";
      if (!t) problems.target = targetTyped ? "The limit needs to be a number." : "Add the most you want to allow.";
      else if (*t < 0) problems.target = "The limit cannot be less than zero.";
      else if (*t == 0 && (!s || *s <= 0)) problems.start = "For a limit of zero, add how many you have now.";
      break;
    case MeasureKind::moveNumber:
      if (!s) problems.start = startTyped ? "The start needs to be a number." : "Add where the number is now.";
      if (!t) problems.target = targetTyped ? "My target needs to be a number." : "Add where you want the number to be.";
      else if (s && *s == *t) problems.target = "The start and my target are the same. Change one of them.";
      break;
    case MeasureKind::howItFeels:
      // Feeling targets must lie between 20 and 100.
      if (!t || *t < 20 || *t > 100) problems.target = "Pick the face you are aiming for.";
      break;
    case MeasureKind::doneOrNot: break;
  }
  // Checked only when no earlier target or start message was found, so each field shows one
  // message at most.
  if (!problems.target && !problems.start && !targetComplete(measureOfDraft(draft)))
    problems.target = "This target is not complete yet.";
  return problems;
}

// The result is a face from 1 to 5, rounded to the nearest: 20 gives 1, 30 gives 2, 50 gives 3 and
// 100 gives 5. Values above 100 clamp to 5, and values below 20 give no face.
std::optional<int> targetFace(std::string_view target) {
  const std::optional<double> t = readTypedNumber(target);
  if (!t || *t < 20) return std::nullopt;
  return static_cast<int>(std::clamp(std::floor(*t / 20 + 0.5), 1.0, 5.0));
}

}  // namespace lumaro
