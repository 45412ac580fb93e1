/*
 * Checks that gaps, trends and spreads work on rounded scores, so every boundary falls at a whole
 * point after rounding.
 */
#include "scoring/trends.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(Trends, PointsApartCompareRoundedScores) {
  EXPECT_EQ(pointsApart(74.6, 70.4), 5);
  EXPECT_EQ(pointsApart(74.4, 70.4), 4);
  EXPECT_EQ(pointsApart(70.5, 70.4), 1);
  EXPECT_EQ(pointsApart(60, 80), -20);
}

// 65.5 rounds to 66, only 4 below 70 and so level; 65.4 rounds to 65, exactly 5 below, and is
// down.
TEST(Trends, AMoveOfFivePointsOrMoreIsATrend) {
  struct Case { std::optional<double> a, b; std::optional<Trend> expected; };
  const Case cases[] = {
      {74.6, 70.4, Trend::up},  {74.4, 70.4, Trend::level}, {65.4, 70.4, Trend::down},
      {65.5, 70.4, Trend::level}, {50, 50, Trend::level},
      {std::nullopt, 70, std::nullopt}, {70, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(trendOf(c.a, c.b), c.expected);
}

// 90, 60.4 and 75 round to 90, 60 and 75, giving a spread of 30 with the missing score ignored.
// 85.5 rounds up to 86, giving 26 against 60.
TEST(Trends, TheSpreadIsTheGapBetweenTheRoundedHighestAndLowest) {
  struct Case { std::vector<std::optional<double>> scores; std::optional<int> expected; };
  const Case cases[] = {
      {{90, 60.4, std::nullopt, 75}, 30},
      {{85.5, 60.4}, 26},
      {{70, 70}, 0},
      {{std::nullopt, 70, std::nullopt}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(spreadOf(c.scores), c.expected);
}

}  // namespace
}  // namespace lumaro
