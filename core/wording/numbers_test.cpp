/*
 * Table tests for the number wording, each case printing its input on failure so a bad row shows
 * which value broke.
 */
#include "wording/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumaro {
namespace {

TEST(FormatNumber, WholeFromAHundredOneDecimalBelowHalvesUpward) {
  const struct {
    double n;
    const char* text;
  } cases[] = {
      {7000, "7,000"},     {2.5, "2.5"},        {2, "2"},         {1250, "1,250"},
      {99.96, "100"},      {1234.5, "1,235"},   {0.25, "0.3"},    {-2.25, "-2.2"},
      {-0.04, "0"},        {-0.05, "0"},        {0, "0"},         {99.94, "99.9"},
      {100.4, "100"},      {-1234.5, "-1,234"}, {1e6, "1,000,000"}, {12.05, "12.1"},
      {-150, "-150"},      {0.06, "0.1"},
      // The largest whole number read exactly, and one far beyond it.
      {9007199254740991, "9,007,199,254,740,991"}, {1e20, "100,000,000,000,000,000,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.n), c.text) << c.n;
}

// NaN and positive infinity yield words instead of empty text.
TEST(FormatNumber, NumbersThatAreNotFiniteAreStillWords) {
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "∞");
}

// Only whole matches after trimming count, so "$$", "dollarz" and "US$" are not money.
TEST(IsMoneyUnit, DollarsInAnyCaseAndTrimmed) {
  for (const char* unit : {"dollar", "Dollars", " USD ", "$", "usd"})
    EXPECT_TRUE(isMoneyUnit(unit)) << unit;
  for (const char* unit : {"", "euro", "$$", "dollarz", "US$"}) EXPECT_FALSE(isMoneyUnit(unit)) << unit;
}

// The rows walk each singular rule: the exception lists, "ies" to "y", the "es" endings, the words
// kept as written, the final "s", units under three letters, and trimming.
TEST(UnitFor, OneTakesTheSingularEverythingElseTheUnitAsWritten) {
  const struct {
    double n;
    const char* unit;
    const char* word;
  } cases[] = {
      {1, "days", "day"},          {2, "days", "days"},         {0, "days", "days"},
      {1.5, "days", "days"},       {1, "glasses", "glass"},     {1, "Calories", "Calorie"},
      {1, "movies", "movie"},      {1, "stories", "story"},     {1, "buses", "bus"},
      {1, "bonuses", "bonus"},     {1, "boxes", "box"},         {1, "dishes", "dish"},
      {1, "watches", "watch"},     {1, "buzzes", "buzz"},      {1, "glass", "glass"},
      {1, "status", "status"},     {1, "analysis", "analysis"}, {1, "kg", "kg"},
      {1, "hrs", "hr"}, {1, "ms", "ms"},           {1, " steps ", "step"},      {1, "keys", "key"},
      {1, "minutes", "minute"},    {1, "rating", "rating"},     {2, " cups ", "cups"},
  };
  for (const auto& c : cases) EXPECT_EQ(unitFor(c.n, c.unit), c.word) << c.n << " " << c.unit;
}

// The empty and all-space units both leave the number alone with no trailing space.
TEST(FormatAmount, MoneyLeadsWithTheDollarSignOtherUnitsFollow) {
  const struct {
    double n;
    const char* unit;
    const char* text;
  } cases[] = {
      {1, "days", "1 day"},         {1, "glasses", "1 glass"},   {1, "Calories", "1 Calorie"},
      {2, "days", "2 days"},        {-40, "USD", "-$40"},        {-12.5, "dollars", "-$12.5"},
      {2000, "$", "$2,000"},        {7000, "steps", "7,000 steps"}, {3, "", "3"},
      {3, "   ", "3"},              {-0.01, "$", "$0"},          {1, "dollar", "$1"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatAmount(c.n, c.unit), c.text) << c.n << " " << c.unit;
}

// An irregular plural has to be passed in, since the default only appends "s".
TEST(CountText, SingularForOnePluralOtherwise) {
  EXPECT_EQ(countText(1, "point"), "1 point");
  EXPECT_EQ(countText(25, "point"), "25 points");
  EXPECT_EQ(countText(0, "point"), "0 points");
  EXPECT_EQ(countText(1250, "point"), "1,250 points");
  EXPECT_EQ(countText(2, "person", "people"), "2 people");
  EXPECT_EQ(countText(1, "person", "people"), "1 person");
}

// Out-of-range values, 0, -20 and 150, are held to the nearest word, and 69 against 70 checks the
// rounding boundary between Okay and Good.
TEST(FeelingWord, AValueReadsAsTheNearestLevelWithinOneToFive) {
  const struct {
    double value;
    const char* word;
  } cases[] = {{20, "Rough"}, {40, "Low"}, {60, "Okay"}, {80, "Good"},  {100, "Great"},
               {0, "Rough"},  {150, "Great"}, {70, "Good"}, {69, "Okay"}, {-20, "Rough"}};
  for (const auto& c : cases) EXPECT_EQ(feelingWord(c.value), c.word) << c.value;
}

}  // namespace
}  // namespace lumaro
