/*
 * Checks quickAmounts against a table of targets, units and periods, covering the hours rule, the
 * shares rule and the dropping of repeats and of amounts at or below 0.
 */
#include "wording/quick_amounts.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// Only kind, target, unit and period are set; the rest of the Measure keeps its defaults.
Measure amountMeasure(double target, std::string unit, Period period) {
  Measure measure;
  measure.kind = MeasureKind::howMuch;
  measure.target = target;
  measure.unit = std::move(unit);
  measure.period = period;
  return measure;
}

TEST(QuickAmounts, OfferFriendlyShares) {
  struct Case {
    double target;
    const char* unit;
    Period period;
    std::vector<double> amounts;
  };
  // For 150 minutes, a quarter is 37.5, which is 7.5 steps of 5 and rounds to 8, giving 40. A 0.2
  // km target has shares of 0.05 and 0.1, and both round to 0.
  const Case cases[] = {
      {7000, "steps", Period::day, {1750, 3500, 7000}},
      {150, "minutes", Period::week, {40, 75, 150}},
      {8, "hours", Period::day, {7, 8, 9}},
      {8, " HOUR ", Period::day, {7, 8, 9}},
      {3, "hours", Period::day, {0.75, 1.5, 3}},     // under 4 hours: shares
      {8, "hours", Period::week, {2, 4, 8}},         // hours a week: shares
      {2, "glasses", Period::day, {0.5, 1, 2}},
      {0.5, "liters", Period::day, {0.25, 0.5}},     // a repeat is dropped
      {0.2, "km", Period::day, {0.2}},              // shares that round to 0 are dropped
      {0, "steps", Period::day, {}},                 // nothing at or below 0
      {5000, "dollars", Period::week, {1250, 2500, 5000}},
      {37, "pages", Period::week, {9.5, 20, 37}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(quickAmounts(amountMeasure(c.target, c.unit, c.period)), c.amounts)
        << c.target << " " << c.unit;
}

}  // namespace
}  // namespace lumaro
