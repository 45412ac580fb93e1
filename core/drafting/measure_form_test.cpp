/*
 * Tests measureForm on top of the draft rules: when the target's words appear, which face a
 * feeling target picks next to its target problem, and when a stayUnder limit counts as zero. The
 * `draft` helper repeats the one in the draft tests.
 */
#include "drafting/measure_form.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

using enum MeasureKind;

MeasureDraft draft(MeasureKind kind, std::string label, std::string unit, std::string target, std::string start = "",
                   Period period = Period::week) {
  MeasureDraft d = newMeasureDraft("mf0", kind);
  d.label = std::move(label);
  d.unit = std::move(unit);
  d.target = std::move(target);
  d.start = std::move(start);
  d.period = period;
  return d;
}

// The words appear even with a blank label, because measureForm ignores only the label problem. A
// missing target or unit withholds them. The end date passed in the loop is used only by the
// doneOrNot row.
TEST(MeasureForm, ReadsTheTargetOnceNothingButTheLabelIsMissing) {
  struct Case {
    const char* what;
    MeasureDraft draft;
    std::optional<std::string> readsAs;
  };
  const Case cases[] = {
      {"days per week", draft(howOften, "Days I walked", "days", "4"), "4 days per week"},
      {"a blank label does not hide the words", draft(howOften, "", "days", "4"), "4 days per week"},
      {"a limit", draft(stayUnder, "Drinks", "drinks", "4"), "No more than 4 drinks per week"},
      {"from a start to a target", draft(moveNumber, "Resting heart rate", "bpm", "64", "72"), "From 72 to 64 bpm"},
      {"a one-time thing takes the end date", draft(doneOrNot, "Exam passed", "done", "1"), "Done by Mar 3"},
      {"a typed amount with a dollar sign", draft(howMuch, "Saved", "dollars", "$1,200"), "$1,200 per week"},
      {"no target yet", draft(howOften, "Days I walked", "days", ""), std::nullopt},
      {"a unit is still missing", draft(howMuch, "Steps", "", "7000"), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(measureForm(c.draft, "2027-03-03").readsAs, c.readsAs) << c.what;
}

TEST(MeasureForm, AFeelingTargetPicksItsFace) {
  const struct {
    const char* target;
    std::optional<int> face;
  } cases[] = {{"80", 4}, {"100", 5}, {"20", 1}, {"10", std::nullopt}, {"", std::nullopt}, {"good", std::nullopt}};
  for (const auto& c : cases) {
    const MeasureForm form = measureForm(draft(howItFeels, "How rested I feel", "rating", c.target), std::nullopt);
    EXPECT_EQ(form.face, c.face) << c.target;
    // A face and a target problem exclude each other: each row either picks a face or reports the
    // target as a problem.
    EXPECT_EQ(form.problems.target.has_value(), !c.face.has_value() || c.target == std::string("10")) << c.target;
  }
}

// zeroLimit goes through readTypedNumber, so " $0 " counts as zero. A blank target reads as no
// number, not zero. A howMuch "0" never sets it, because only stayUnder computes it.
TEST(MeasureForm, OnlyALimitOfZeroAsksWhereThingsStandNow) {
  EXPECT_TRUE(measureForm(draft(stayUnder, "Sodas", "sodas", "0"), std::nullopt).zeroLimit);
  EXPECT_TRUE(measureForm(draft(stayUnder, "Sodas", "sodas", " $0 "), std::nullopt).zeroLimit);
  EXPECT_FALSE(measureForm(draft(stayUnder, "Sodas", "sodas", "3"), std::nullopt).zeroLimit);
  EXPECT_FALSE(measureForm(draft(stayUnder, "Sodas", "sodas", ""), std::nullopt).zeroLimit);
  EXPECT_FALSE(measureForm(draft(howMuch, "Sodas", "sodas", "0"), std::nullopt).zeroLimit);
}

}  // namespace
}  // namespace lumaro
