/*
 * Tests the measure draft from start to store: each kind's starting values, how changing kind
 * treats a typed unit, how typed numbers are read, the Measure a draft becomes, the problems
 * listed for it, the way back from a stored Measure, and the face a feeling target picks. Most
 * tests are tables of cases looped through EXPECT_EQ, each streaming the case's name or kind so a
 * failure points at its row. The `draft` helper overwrites every typed field, so only the first
 * test sees a kind's own defaults.
 */
#include "drafting/measure_draft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "store/store_text.h"

namespace lumaro {
namespace {

using enum MeasureKind;

// Starts from newMeasureDraft so the key is "mf0" and the role is the default doing, then replaces
// label, unit, target, start and period. The kind's own unit and target never survive, so each
// case states exactly the text a person typed.
MeasureDraft draft(MeasureKind kind, std::string label, std::string unit, std::string target,
                   std::string start = "", Period period = Period::week) {
  MeasureDraft d = newMeasureDraft("mf0", kind);
  d.label = std::move(label);
  d.unit = std::move(unit);
  d.target = std::move(target);
  d.start = std::move(start);
  d.period = period;
  return d;
}

// Only howItFeels and doneOrNot start with a target ("80" and "1"), only howItFeels and doneOrNot
// start with a fixed unit besides howOften's "days", and howMuch is the one kind that starts per
// day.
TEST(MeasureDraft, StartsWithTheKindsOwnUnitPeriodAndTarget) {
  struct Case {
    MeasureKind kind;
    std::string unit;
    Period period;
    std::string target;
  };
  const Case cases[] = {
      {howOften, "days", Period::week, ""}, {howMuch, "", Period::day, ""},
      {stayUnder, "", Period::week, ""},    {moveNumber, "", Period::week, ""},
      {howItFeels, "rating", Period::week, "80"}, {doneOrNot, "done", Period::week, "1"},
  };
  for (const Case& c : cases) {
    // A non-default role is passed in to show that the kind's defaults leave the role alone.
    MeasureDraft d = newMeasureDraft("mf3", c.kind, MeasureRole::getting);
    EXPECT_EQ(d.key, "mf3");
    EXPECT_EQ(d.role, MeasureRole::getting);
    EXPECT_EQ(d.label, "");
    // Case has no name, so the kind's number is streamed to identify the failing row.
    EXPECT_EQ(d.unit, c.unit) << static_cast<int>(c.kind);
    EXPECT_EQ(d.period, c.period) << static_cast<int>(c.kind);
    EXPECT_EQ(d.target, c.target) << static_cast<int>(c.kind);
    EXPECT_EQ(d.start, "");
  }
}

// Rows trace withKind's unit rule. The howOften default "days" is dropped when moving to howMuch,
// which has no unit. A typed unit stays untrimmed (" steps " keeps its spaces). The fixed "rating"
// and "done" both replace whatever was typed and are dropped again on leaving their kind. A unit
// of only spaces counts as blank and takes howOften's "days".
TEST(MeasureDraft, ChangingTheKindKeepsOnlyAUnitThePersonTyped) {
  struct Case {
    const char* name;
    MeasureKind from;
    std::string unit;
    MeasureKind to;
    std::string unitAfter;
    Period periodAfter;
    std::string targetAfter;
  };
  const Case cases[] = {
      {"the old default unit goes", howOften, "days", howMuch, "", Period::day, ""},
      {"a typed unit stays", howMuch, "steps", stayUnder, "steps", Period::week, ""},
      {"a typed unit with spaces stays as typed", howMuch, " steps ", moveNumber, " steps ", Period::week, ""},
      {"a feeling takes its rating", howMuch, "steps", howItFeels, "rating", Period::week, "80"},
      {"done or not takes done", stayUnder, "drinks", doneOrNot, "done", Period::week, "1"},
      {"a rating does not travel", howItFeels, "rating", howMuch, "", Period::day, ""},
      {"done does not travel", doneOrNot, "done", howOften, "days", Period::week, ""},
      {"a blank unit takes the default", howMuch, "  ", howOften, "days", Period::week, ""},
  };
  for (const Case& c : cases) {
    // The typed target "5" shows that a kind change always resets the target to the new kind's
    // own.
    MeasureDraft d = draft(c.from, "Label", c.unit, "5");
    d.role = MeasureRole::getting;
    MeasureDraft changed = withKind(d, c.to);
    EXPECT_EQ(changed.kind, c.to) << c.name;
    EXPECT_EQ(changed.unit, c.unitAfter) << c.name;
    EXPECT_EQ(changed.period, c.periodAfter) << c.name;
    EXPECT_EQ(changed.target, c.targetAfter) << c.name;
    // Key, label and role must pass through a kind change untouched.
    EXPECT_EQ(changed.key, "mf0") << c.name;
    EXPECT_EQ(changed.label, "Label") << c.name;
    EXPECT_EQ(changed.role, MeasureRole::getting) << c.name;
  }
}

// Choosing the same kind keeps even the typed target and the day period that a real kind change
// would reset.
TEST(MeasureDraft, ChoosingTheSameKindChangesNothing) {
  MeasureDraft d = draft(howMuch, "Steps", "steps", "7000", "", Period::day);
  EXPECT_EQ(withKind(d, howMuch), d);
}

// "1 000" reads as 1000 because spaces are ignored, while "12 kg" fails on its letters. "Infinity"
// and "1e999", which overflows, both fail because the result must be finite. Hex "0x10", a lone
// "$" and blank text give none.
TEST(MeasureDraft, ReadsTypedNumbersWithoutDollarsCommasOrSpaces) {
  struct Case {
    const char* text;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"$1,200", 1200}, {"12", 12},      {" 3 ", 3},         {"2.5", 2.5},     {".5", 0.5},
      {"-4", -4},       {"1e3", 1000},   {"1 000", 1000},    {"12 kg", std::nullopt},
      {"", std::nullopt}, {"  ", std::nullopt}, {"$", std::nullopt}, {"Infinity", std::nullopt},
      {"1e999", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readTypedNumber(c.text), c.number) << "\"" << c.text << "\"";
}

// Each row traces one of measureOfDraft's kind rules. A stayUnder start is kept only when the
// limit reads as zero (limit 0 with start 5 keeps 5, limit 3 drops it). moveNumber is forced
// weekly and drops an unreadable start. doneOrNot becomes "done", 1, weekly whatever was typed.
// howItFeels is always "rating". howOften keeps its day period, trims " days " and drops its
// start.
TEST(MeasureDraft, BecomesTheMeasureItsKindAllows) {
  struct Case {
    const char* name;
    MeasureDraft draft;
    std::string unit;
    Period period;
    double target;
    std::optional<double> start;
  };
  const Case cases[] = {
      {"a limit of zero keeps where it starts", draft(stayUnder, "Sodas", "sodas", "0", "5"), "sodas",
       Period::week, 0, 5},
      {"a limit above zero has no start", draft(stayUnder, "Sodas", "sodas", "3", "5"), "sodas", Period::week, 3,
       std::nullopt},
      {"a reading moves weekly", draft(moveNumber, "Resting heart rate", "bpm", "64", "72", Period::day), "bpm",
       Period::week, 64, 72},
      {"a reading without a readable start has none", draft(moveNumber, "Weight", "kg", "70", "lots"), "kg",
       Period::week, 70, std::nullopt},
      {"done or not is always one, weekly", draft(doneOrNot, "Exam passed", "", "", "", Period::day), "done",
       Period::week, 1, std::nullopt},
      {"a feeling is a rating", draft(howItFeels, "How rested I feel", "stars", "80"), "rating", Period::week, 80,
       std::nullopt},
      {"a count keeps its period and drops its start", draft(howOften, "Days I ran", " days ", "3", "1", Period::day),
       "days", Period::day, 3, std::nullopt},
      {"money as typed", draft(howMuch, " Dollars saved ", "dollars", "$1,200"), "dollars", Period::week, 1200,
       std::nullopt},
  };
  for (const Case& c : cases) {
    Measure m = measureOfDraft(c.draft);
    EXPECT_EQ(m.unit, c.unit) << c.name;
    EXPECT_EQ(m.period, c.period) << c.name;
    EXPECT_EQ(m.target, c.target) << c.name;
    EXPECT_EQ(m.start, c.start) << c.name;
    // trimmedText gives the expected label, so " Dollars saved " must come out trimmed.
    EXPECT_EQ(m.label, trimmedText(c.draft.label)) << c.name;
  }
}

// A NaN target is checked with isnan because NaN never compares equal, so EXPECT_EQ could not
// match it.
TEST(MeasureDraft, AMissingTargetIsNotANumber) {
  EXPECT_TRUE(std::isnan(measureOfDraft(draft(howMuch, "Steps", "steps", "")).target));
  EXPECT_TRUE(std::isnan(measureOfDraft(draft(howMuch, "Steps", "steps", "lots")).target));
}

// Notable rows: a fresh count lacks a label and target but not a unit, since howOften starts with
// "days". More than 7 per week fails only for day-like units ("Days", "evenings"), not "times" or
// a per-day period. Fractions such as 2.5 days or 0.05 liters are "not complete". A limit of zero
// needs a start above zero, so "0" fails like a blank one. A reading whose start equals its target
// fails. A feeling at 10, 120 or blank asks for a face.
TEST(MeasureDraft, SaysWhatIsStillMissing) {
  struct Case {
    const char* name;
    MeasureDraft draft;
    MeasureProblems problems;
  };
  // `p` and `none` only shorten the expected problems in the table below.
  auto p = [](std::optional<std::string> label, std::optional<std::string> unit, std::optional<std::string> target,
              std::optional<std::string> start) { return MeasureProblems{label, unit, target, start}; };
  const std::nullopt_t none = std::nullopt;
  const Case cases[] = {
      {"a ready count", draft(howOften, "Days I ran", "days", "3"), p(none, none, none, none)},
      {"a fresh count", newMeasureDraft("mf0"),
       p("Say what you will count, like \"Days I exercised\".", none, "Add a number for my target.", none)},
      {"a fresh done or not needs only its label", newMeasureDraft("mf0", doneOrNot),
       p("Say what will be done, like \"Exam passed\".", none, none, none)},
      {"an amount without a unit", draft(howMuch, "Steps", " ", "7000"),
       p(none, "Add a unit, like days or minutes.", none, none)},
      {"a target that is not a number", draft(howMuch, "Steps", "steps", "lots"),
       p(none, none, "My target needs to be a number.", none)},
      {"a target of zero", draft(howOften, "Days I ran", "days", "0"),
       p(none, none, "My target needs to be more than zero.", none)},
      {"eight days in a week", draft(howOften, "Days I walked", "Days", "8"),
       p(none, none, "A week has seven days. Pick 7 or fewer.", none)},
      {"eight evenings in a week", draft(howOften, "Evenings out", "evenings", "8"),
       p(none, none, "A week has seven days. Pick 7 or fewer.", none)},
      {"eight times a week is fine", draft(howOften, "Times I swam", "times", "8"), p(none, none, none, none)},
      {"eight days counted per day is fine", draft(howOften, "Days", "days", "8", "", Period::day),
       p(none, none, none, none)},
      {"half a count is not complete", draft(howOften, "Days I ran", "days", "2.5"),
       p(none, none, "This target is not complete yet.", none)},
      {"a tiny amount is not complete", draft(howMuch, "Liters", "liters", "0.05"),
       p(none, none, "This target is not complete yet.", none)},
      {"a limit without a unit or number", draft(stayUnder, "Drinks", "", ""),
       p(none, "Add a unit, like drinks or dollars.", "Add the most you want to allow.", none)},
      {"a limit typed as words", draft(stayUnder, "Drinks", "drinks", "four"),
       p(none, none, "The limit needs to be a number.", none)},
      {"a limit below zero", draft(stayUnder, "Drinks", "drinks", "-1"),
       p(none, none, "The limit cannot be less than zero.", none)},
      {"a limit of zero without a start", draft(stayUnder, "Sodas", "sodas", "0"),
       p(none, none, none, "For a limit of zero, add how many you have now.")},
      {"a limit of zero from zero", draft(stayUnder, "Sodas", "sodas", "0", "0"),
       p(none, none, none, "For a limit of zero, add how many you have now.")},
      {"a limit of zero from five", draft(stayUnder, "Sodas", "sodas", "0", "5"), p(none, none, none, none)},
      {"a reading with nothing typed", draft(moveNumber, "Weight", "kg", ""),
       p(none, none, "Add where you want the number to be.", "Add where the number is now.")},
      {"a reading typed as words", draft(moveNumber, "Weight", "kg", "less", "more"),
       p(none, none, "My target needs to be a number.", "The start needs to be a number.")},
      {"a reading that goes nowhere", draft(moveNumber, "Weight", "kg", "70", "70"),
       p(none, none, "The start and my target are the same. Change one of them.", none)},
      {"a reading needs no unit", draft(moveNumber, "Books", "", "12", "0"), p(none, none, none, none)},
      {"a feeling below the faces", draft(howItFeels, "How rested I feel", "rating", "10"),
       p(none, none, "Pick the face you are aiming for.", none)},
      {"a feeling above the faces", draft(howItFeels, "How rested I feel", "rating", "120"),
       p(none, none, "Pick the face you are aiming for.", none)},
      {"a feeling with no face", draft(howItFeels, "How rested I feel", "rating", ""),
       p(none, none, "Pick the face you are aiming for.", none)},
  };
  for (const Case& c : cases) {
    MeasureProblems problems = measureDraftProblems(c.draft);
    EXPECT_EQ(problems.label, c.problems.label) << c.name;
    EXPECT_EQ(problems.unit, c.problems.unit) << c.name;
    EXPECT_EQ(problems.target, c.problems.target) << c.name;
    EXPECT_EQ(problems.start, c.problems.start) << c.name;
    // count() is compared as well, confirming it sums exactly the four optional fields.
    EXPECT_EQ(problems.count(), c.problems.count()) << c.name;
  }
}

// Numbers come back as short text: 64 as "64" and 72.5 as "72.5". A NaN target and a reset start
// both come back as empty text.
TEST(MeasureDraft, ComesBackFromAStoredMeasure) {
  Measure m;
  m.kind = moveNumber;
  m.role = MeasureRole::getting;
  m.label = "Resting heart rate";
  m.unit = "bpm";
  m.target = 64;
  m.start = 72.5;
  MeasureDraft d = measureDraftOf("mf7", m);
  EXPECT_EQ(d.key, "mf7");
  EXPECT_EQ(d.kind, moveNumber);
  EXPECT_EQ(d.role, MeasureRole::getting);
  EXPECT_EQ(d.target, "64");
  EXPECT_EQ(d.start, "72.5");
  // The same Measure is reused, with only the target and start changed to their missing forms.
  m.target = std::numeric_limits<double>::quiet_NaN();
  m.start.reset();
  d = measureDraftOf("mf8", m);
  EXPECT_EQ(d.target, "");
  EXPECT_EQ(d.start, "");
}

// Below 20 and blank give no face, while 500 still picks the top face 5, even though the problem
// check rejects 120.
TEST(MeasureDraft, AFeelingTargetPicksAFace) {
  EXPECT_EQ(targetFace("80"), 4);
  EXPECT_EQ(targetFace("100"), 5);
  EXPECT_EQ(targetFace("20"), 1);
  EXPECT_EQ(targetFace("10"), std::nullopt);
  EXPECT_EQ(targetFace(""), std::nullopt);
  EXPECT_EQ(targetFace("500"), 5);
}

}  // namespace
}  // namespace lumaro
