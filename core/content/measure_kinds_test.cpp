#include "content/measure_kinds.h"

#include <gtest/gtest.h>

#include <iterator>

namespace lumaro {
namespace {

TEST(MeasureKinds, SixKindsInTheOrderOffered) {
  const MeasureKind order[] = {MeasureKind::howOften,   MeasureKind::howMuch,
                               MeasureKind::stayUnder,  MeasureKind::moveNumber,
                               MeasureKind::howItFeels, MeasureKind::doneOrNot};
  ASSERT_EQ(measureKinds().size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i) {
    EXPECT_EQ(measureKinds()[i].kind, order[i]);
    EXPECT_EQ(&measureKindInfo(order[i]), &measureKinds()[i]);
  }
}

TEST(MeasureKinds, ANewDraftStartsWithItsKindsDefaults) {
  const struct {
    MeasureKind kind;
    const char* unit;
    Period period;
    const char* target;
  } cases[] = {
      {MeasureKind::howOften, "days", Period::week, ""},
      {MeasureKind::howMuch, "", Period::day, ""},
      {MeasureKind::stayUnder, "", Period::week, ""},
      {MeasureKind::moveNumber, "", Period::week, ""},
      {MeasureKind::howItFeels, "rating", Period::week, "80"},
      {MeasureKind::doneOrNot, "done", Period::week, "1"},
  };
  for (const auto& c : cases) {
    const MeasureDraftDefaults& draft = measureKindInfo(c.kind).draft;
    EXPECT_EQ(draft.unit, c.unit);
    EXPECT_EQ(draft.period, c.period);
    EXPECT_EQ(draft.target, c.target);
    EXPECT_EQ(draft.start, "");
  }
  EXPECT_EQ(measureKindInfo(MeasureKind::moveNumber).name, "Move a number");
  EXPECT_EQ(measureKindInfo(MeasureKind::moveNumber).prompt, "From where to where?");
}

TEST(Rhythms, EachHasItsLabel) {
  EXPECT_EQ(rhythmLabel(Rhythm::daily), "Every day");
  EXPECT_EQ(rhythmLabel(Rhythm::twiceWeekly), "2 times per week");
  EXPECT_EQ(rhythmLabel(Rhythm::weekly), "Once a week");
  EXPECT_EQ(rhythms().size(), 3u);
}

TEST(EvaluateLabel, AnOfferedLengthByItsLabelAnyOtherInWeeks) {
  const struct {
    double weeks;
    const char* label;
  } cases[] = {{2, "2 weeks"},   {4, "1 month"},   {6, "6 weeks"},  {8, "2 months"},
               {12, "3 months"}, {26, "6 months"}, {10, "10 weeks"}, {3, "3 weeks"},
               {52, "52 weeks"}, {1, "1 week"}};
  for (const auto& c : cases) EXPECT_EQ(evaluateLabel(c.weeks), c.label) << c.weeks;
  EXPECT_EQ(evaluatePeriods().size(), 6u);
}

}  // namespace
}  // namespace lumaro
