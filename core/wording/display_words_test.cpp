/*
 * Checks each display text against fixed inputs: missing scores and trends, rounding before a face
 * or number is chosen, signed points, badges for provisional views and views that are not
 * provisional, chart values and descriptions, weekly bars, balance, and the singular and plural of
 * days left.
 */
#include "wording/display_words.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// Each case pairs a score, whether the week is still under way, and a label with the exact words
// spoken.
TEST(GaugeLabel, SaysTheScoreItsFaceAndWhetherTheWeekIsUnderWay) {
  const struct {
    std::optional<double> score;
    bool provisional;
    const char* label;
    const char* spoken;
  } cases[] = {
      {std::nullopt, false, "Health", "No score yet"},
      {std::nullopt, true, "", "No score yet"},
      {72.6, false, "Healthy Me", "Healthy Me: 73%, Good"},
      {72.6, false, "", "73%, Good"},
      // Rounded before it is read: 39.6 is already "Slipping".
      {39.6, false, "", "40%, Slipping"},
      {100, false, "", "100%, Great"},
      {55, true, "All of me", "All of me: 55%, Slipping, this week so far"},
  };
  // The label is dropped whenever there is no score, as the first two cases show.
  for (const auto& c : cases) EXPECT_EQ(gaugeLabel(c.score, c.provisional, c.label), c.spoken);
}

// Covers every direction with each tone, a tone that is not known, and a caller's label with and
// without a direction.
TEST(TrendLabel, DirectionWithItsToneOrTheCallersWords) {
  const struct {
    std::optional<Trend> direction;
    std::optional<bool> good;
    const char* label;
    const char* spoken;
  } cases[] = {
      {std::nullopt, true, "", "No trend yet"},
      {std::nullopt, true, "Steps", "No trend yet"},
      {Trend::level, true, "", "Level"},
      {Trend::up, true, "", "Up, good"},
      {Trend::up, false, "", "Up, not good"},
      {Trend::down, true, "", "Down, good"},
      {Trend::down, false, "", "Down, not good"},
      {Trend::down, std::nullopt, "", "Down"},
      {Trend::up, true, "Up 6 points", "Up 6 points"},
  };
  // The "Steps" case shows a label is ignored while there is no direction.
  for (const auto& c : cases) EXPECT_EQ(trendLabel(c.direction, c.good, c.label), c.spoken);
}

// Covers a missing delta, a positive, a zero with a suffix, small values on either side of zero
// that round to 0, a negative, and a huge value.
TEST(PointsText, SignedWholePointsWithTheSuffix) {
  EXPECT_EQ(pointsText(std::nullopt, ""), std::nullopt);
  EXPECT_EQ(pointsText(6, ""), "+6");
  EXPECT_EQ(pointsText(0, " pts"), "0 pts");
  EXPECT_EQ(pointsText(0.4, ""), "0");
  EXPECT_EQ(pointsText(-12.2, ""), "-12");
  // -0.4 must print "0", not "-0".
  EXPECT_EQ(pointsText(-0.4, ""), "0");
  // 1e300 is printed digit by digit rather than cast, so its text starts "+1" followed by zeros;
  // only the first four characters are compared.
  EXPECT_EQ(pointsText(1e300, "").value().substr(0, 4), "+100");
}

// A missing score gives the `none` face and no score text; a score shows its text only when asked
// for.
TEST(BadgeWords, AProvisionalViewHasNoFaceYet) {
  BadgeWords none = faceBadgeWords(std::nullopt, true);
  EXPECT_EQ(none.face, Face::none);
  EXPECT_EQ(none.word, "No check-in yet");
  EXPECT_EQ(none.scoreText, std::nullopt);

  BadgeWords good = faceBadgeWords(74.5, true);
  EXPECT_EQ(good.face, Face::good);
  EXPECT_EQ(good.word, "Good");
  EXPECT_EQ(good.scoreText, "75%");
  EXPECT_EQ(faceBadgeWords(74.5, false).scoreText, std::nullopt);

  // A scored view that is still provisional loses its face and reads "so far", even though 90
  // would otherwise be Great.
  ScoreView soFar;
  soFar.score = 90;
  soFar.provisional = true;
  BadgeWords provisional = viewBadgeWords(soFar, true);
  EXPECT_EQ(provisional.face, Face::none);
  EXPECT_EQ(provisional.word, "90% so far");
  EXPECT_EQ(provisional.title, "This week so far");

  // The same view, no longer provisional, falls back to the face badge, whose title is the face
  // word.
  soFar.provisional = false;
  EXPECT_EQ(viewBadgeWords(soFar, false).face, Face::great);
  EXPECT_EQ(viewBadgeWords(soFar, false).title, "Great");
}

// 72.5 rounds half up to 73, and 82.25 in the number form keeps one decimal, "82.3".
TEST(ChartValues, WholeOrAppNumbersWithTheUnitRightAfter) {
  EXPECT_EQ(chartValue(72.5, ValueFormat::whole, "%"), "73%");
  EXPECT_EQ(chartValue(1234.4, ValueFormat::whole, ""), "1,234");
  EXPECT_EQ(chartValue(82.25, ValueFormat::number, " kg"), "82.3 kg");
  EXPECT_EQ(chartValue(std::nullopt, ValueFormat::whole, "%"), "No check-in");
  // Grid-line numbers round like values but carry no unit.
  EXPECT_EQ(chartNumber(17.5, ValueFormat::whole), "18");
}

// One series lists bare values; two series name each line; a missing value reads in lower case
// inside the list.
TEST(ChartDescription, EveryWeekOnceWithItsValues) {
  const std::vector<std::string> labels = {"Nov 30", "Dec 7"};
  const std::vector<ChartSeries> one = {{"Overall score", {71.6, std::nullopt}}};
  EXPECT_EQ(chartDescription("Overall score each week", labels, one, ValueFormat::whole, "%"),
            "Overall score each week. Nov 30: 72%; Dec 7: no check-in.");

  const std::vector<ChartSeries> two = {{"Me", {70, 80}}, {"Goal", {std::nullopt, 90}}};
  EXPECT_EQ(chartDescription("Both lines.", labels, two, ValueFormat::whole, ""),
            "Both lines. Nov 30: Me 70, Goal no check-in; Dec 7: Me 80, Goal 90.");

  // With no labels, only the description with its full stop remains.
  EXPECT_EQ(chartDescription("Nothing yet", {}, one, ValueFormat::whole, "%"), "Nothing yet.");
  // A series shorter than its labels reads as missing weeks, never past its end.
  const std::vector<ChartSeries> short_ = {{"Overall score", {50}}};
  EXPECT_EQ(chartWeekText("Dec 7", 1, short_, ValueFormat::whole, "%"), "Dec 7: no check-in");
}

// 64.5 reads as 65%, a missing week as "no check-in", and the list has no final full stop.
TEST(WeekBarsDescription, EachWeekAsAPercentOrNoCheckIn) {
  EXPECT_EQ(weekBarsDescription("Healthy Me, score each week", {"Nov 30", "Dec 7", "Dec 14"},
                                {64.5, std::nullopt, 100}),
            "Healthy Me, score each week. Nov 30: 65%, Dec 7: no check-in, Dec 14: 100%");
  EXPECT_EQ(weekBarText(std::nullopt), "No check-in");
  EXPECT_EQ(weekBarText(0), "0%");
}

// 88.4 reads as 88% and a missing score as "no score"; balanceValue's 3.2 reads as 3%.
TEST(BalanceDescription, EveryScorecardWithItsScoreOrNone) {
  EXPECT_EQ(balanceDescription({{"Healthy Me", 88.4}, {"Money and Me", std::nullopt}}),
            "Balance: Healthy Me 88%, Money and Me no score");
  EXPECT_EQ(balanceValue(std::nullopt), "Not yet");
  EXPECT_EQ(balanceValue(3.2), "3%");
}

// Only 1 takes "day"; 0 and large counts take "days", and large counts are grouped with commas.
TEST(DaysLeft, OneDayOrMany) {
  EXPECT_EQ(daysLeftSpoken(1, 30), "1 day left of 30");
  EXPECT_EQ(daysLeftSpoken(0, 30), "0 days left of 30");
  EXPECT_EQ(daysLeftSpoken(1200, 1500), "1,200 days left of 1,500");
  EXPECT_EQ(daysLeftWord(12), "days left");
}

}  // namespace
}  // namespace lumaro
