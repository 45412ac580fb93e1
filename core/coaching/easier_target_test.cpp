/*
 * Checks easierTarget against a table of kinds and targets, one expectation per row, naming the
 * kind and target in any failure.
 */
#include "coaching/easier_target.h"

#include <gtest/gtest.h>

#include "plan/names.h"

namespace lumaro {
namespace {

TEST(EasierTarget, AboutThreeQuartersInAFriendlyNumber) {
  struct Case {
    MeasureKind kind;
    double target;
    std::optional<double> easier;
  };
  using enum MeasureKind;
  // The rows cover each kind, including those with no easier target: a howOften of 1, a howMuch of
  // 1, a feeling of 20, a number to move and a thing to do.
  const Case cases[] = {
      {howOften, 4, 3},       {howOften, 2, 1},         {howOften, 1, std::nullopt}, {howOften, 7, 5},
      {howMuch, 7000, 5250},  {howMuch, 2, 1.5},        {howMuch, 1, std::nullopt},  {howMuch, 30, 25},
      {howMuch, 20000, 15000}, {howItFeels, 80, 60},    {howItFeels, 40, 20},        {howItFeels, 20, std::nullopt},
      {howItFeels, 100, 80},  {stayUnder, 3, 4},        {stayUnder, 0, 1},           {stayUnder, 2000, 2250},
      {moveNumber, 10, std::nullopt}, {doneOrNot, 1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(easierTarget(c.kind, c.target), c.easier) << nameOf(c.kind) << " " << c.target;
}

}  // namespace
}  // namespace lumaro
