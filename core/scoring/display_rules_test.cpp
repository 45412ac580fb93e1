/*
 * Pins the display rules to worked values: the face bands against faceFor, the rounding edges of
 * pointsTone, how trendTone treats an unknown or level direction, sparkFloor's rounding and
 * clamping, and timeGoneShare at and beyond its ends.
 */
#include "scoring/display_rules.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(FaceBands, CoverTheScaleWithoutGapsAndMatchTheFaces) {
  double edge = 0;
  for (const FaceBand& band : faceBands()) {
    // Each band must start where the one before ended, and the first at 0.
    EXPECT_EQ(band.from, edge);
    // Every score inside a band reads as that band's face.
    EXPECT_EQ(faceFor(band.from), band.face);
    // 0.6 below the top edge rounds down into the band, for example 39.4 to 39, which is off; 0.5
    // below would round up, 39.5 to 40, into the next band.
    EXPECT_EQ(faceFor(band.to - 0.6), band.face);
    edge = band.to;
  }
  EXPECT_EQ(edge, 100);
}

TEST(PointsTone, FivePointsEitherWayAfterRounding) {
  // -4.5 rounds half up to -4 and stays level, while -4.6 rounds to -5 and is bad.
  const struct {
    double delta;
    Tone tone;
  } cases[] = {
      {5, Tone::good},   {4.5, Tone::good},  {4.4, Tone::level}, {0, Tone::level},
      {-4.6, Tone::bad}, {-4.5, Tone::level}, {-5, Tone::bad},   {-30, Tone::bad},
  };
  for (const auto& c : cases) EXPECT_EQ(pointsTone(c.delta), c.tone) << c.delta;
}

TEST(TrendTone, LevelUnlessTheDirectionIsKnownGoodOrBad) {
  EXPECT_EQ(trendTone(std::nullopt, true), std::nullopt);
  EXPECT_EQ(trendTone(Trend::up, true), Tone::good);
  EXPECT_EQ(trendTone(Trend::up, false), Tone::bad);
  // A falling number under a limit is good news.
  EXPECT_EQ(trendTone(Trend::down, true), Tone::good);
  EXPECT_EQ(trendTone(Trend::down, std::nullopt), Tone::level);
  EXPECT_EQ(trendTone(Trend::level, false), Tone::level);
}

TEST(SparkFloor, LowestValueDownToTwentiesBetweenZeroAndSixty) {
  using Series = std::vector<std::optional<double>>;
  EXPECT_EQ(sparkFloor({}), 0);
  EXPECT_EQ(sparkFloor({Series{std::nullopt, std::nullopt}}), 0);
  // Nulls are skipped; the lowest value, 47, floors to 40.
  EXPECT_EQ(sparkFloor({Series{80, 47}, Series{std::nullopt, 90}}), 40);
  EXPECT_EQ(sparkFloor({Series{95, 99}}), 60);
  EXPECT_EQ(sparkFloor({Series{12}}), 0);
  EXPECT_EQ(sparkFloor({Series{60}}), 60);
  EXPECT_EQ(sparkFloor({Series{-10}}), 0);
}

TEST(TimeGoneShare, OneWhenTheGoalHasNoDays) {
  EXPECT_DOUBLE_EQ(timeGoneShare(30, 40), 0.25);
  EXPECT_DOUBLE_EQ(timeGoneShare(0, 40), 1);
  EXPECT_DOUBLE_EQ(timeGoneShare(0, 0), 1);
  // More days left than the goal has clamps the share to 0.
  EXPECT_DOUBLE_EQ(timeGoneShare(50, 40), 0);
}

}  // namespace
}  // namespace lumaro
