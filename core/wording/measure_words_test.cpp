/*
 * Table tests for measurePhrase, readingText and weekStatusText across every measure kind. The
 * local measure helper wraps fixture::measure with id "m" and goal "g" and then sets the unit
 * text, so cases can vary the unit's spelling, spacing and letter case along with the period and
 * start value.
 */
#include "wording/measure_words.h"

#include <gtest/gtest.h>

#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using K = MeasureKind;
using P = Period;

// The period defaults to a week and there is no start value, matching most cases.
Measure measure(K kind, double target, const char* unit, P period = P::week,
                std::optional<double> start = std::nullopt) {
  Measure m = fixture::measure("m", "g", kind, target, period, start);
  m.unit = unit;
  return m;
}

// The cases pin the singular for a target of 1, the trimming of a padded unit, the start value
// being ignored by stayUnder, both money spellings, and the feeling thresholds where only 100
// drops "or better".
TEST(MeasurePhrase, EachKindSaysItsTarget) {
  const struct {
    Measure measure;
    std::optional<DateKey> end;
    const char* phrase;
  } cases[] = {
      {measure(K::howOften, 4, "days"), std::nullopt, "4 days per week"},
      {measure(K::howOften, 1, "days"), std::nullopt, "1 day per week"},
      {measure(K::howMuch, 7000, "steps", P::day), std::nullopt, "7,000 steps per day"},
      {measure(K::howMuch, 100, "usd"), std::nullopt, "$100 per week"},
      {measure(K::stayUnder, 3, "sodas"), std::nullopt, "No more than 3 sodas per week"},
      {measure(K::stayUnder, 0, " sodas "), std::nullopt, "No sodas at all"},
      {measure(K::stayUnder, 0, ""), std::nullopt, "No more at all"},
      {measure(K::stayUnder, 0, "sodas", P::week, 10), std::nullopt, "No sodas at all"},
      {measure(K::moveNumber, 80, "kg"), std::nullopt, "Reach 80 kg"},
      {measure(K::moveNumber, 80, "kg", P::week, 90), std::nullopt, "From 90 to 80 kg"},
      {measure(K::moveNumber, 2000, "dollars", P::week, 500), std::nullopt, "From $500 to $2,000"},
      {measure(K::howItFeels, 80, "rating"), std::nullopt, "Good or better"},
      {measure(K::howItFeels, 100, "rating"), std::nullopt, "Great"},
      {measure(K::howItFeels, 60, "rating"), std::nullopt, "Okay or better"},
      {measure(K::doneOrNot, 1, "done"), DateKey("2025-03-01"), "Done by Mar 1"},
      {measure(K::doneOrNot, 1, "done"), std::nullopt, "Done"},
  };
  for (const auto& c : cases) EXPECT_EQ(measurePhrase(c.measure, c.end), c.phrase) << c.phrase;
}

// 85.25 reads 85.3 because halves round upward below 100, and a daily moveNumber still gets no "a
// day".
TEST(ReadingText, OneValueInWords) {
  const struct {
    Measure measure;
    std::optional<double> value;
    const char* text;
  } cases[] = {
      {measure(K::doneOrNot, 1, "done"), 1, "Done"},
      {measure(K::doneOrNot, 1, "done"), 0, "Not done yet"},
      {measure(K::doneOrNot, 1, "done"), std::nullopt, "Not done yet"},
      {measure(K::howOften, 4, "days"), std::nullopt, "No check-in yet"},
      {measure(K::howItFeels, 80, "rating"), 60, "Okay"},
      {measure(K::moveNumber, 80, "kg", P::week, 90), 85.25, "85.3 kg"},
      {measure(K::moveNumber, 80, "kg", P::day, 90), 85, "85 kg"},
      {measure(K::howMuch, 7000, "steps", P::day), 3500, "3,500 steps a day"},
      {measure(K::howOften, 4, "days"), 1, "1 day"},
      {measure(K::stayUnder, 50, "$"), 12.5, "$12.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(readingText(c.measure, c.value), c.text) << c.text;
}

// Only the actual value varies from case to case, since weekStatusText reads nothing else from the
// result.
TEST(WeekStatusText, TheWeekSoFarOfEachKind) {
  const auto result = [](std::optional<double> actual) { return WeekResult{actual, 50, 1}; };
  const struct {
    Measure measure;
    std::optional<double> actual;
    const char* text;
  } cases[] = {
      {measure(K::doneOrNot, 1, "done"), 1, "Done"},
      {measure(K::doneOrNot, 1, "done"), std::nullopt, "Not done yet"},
      {measure(K::howOften, 4, "days"), std::nullopt, "No check-in yet this week"},
      {measure(K::howOften, 4, "days"), 3, "3 of 4 days this week"},
      {measure(K::howMuch, 100, "dollars"), 40, "$40 of $100 this week"},
      {measure(K::howMuch, 7000, "steps", P::day), 5250,
       "Averaging 5,250 steps a day this week (target 7,000)"},
      {measure(K::stayUnder, 2, "coffees", P::day), 1, "Averaging 1 coffee a day this week (limit 2)"},
      {measure(K::stayUnder, 3, "sodas"), 2, "2 sodas so far this week (limit 3)"},
      {measure(K::moveNumber, 80, "kg", P::week, 90), 85, "Now at 85 kg, heading for 80"},
      {measure(K::moveNumber, 2000, "$", P::week, 500), 750, "Now at $750, heading for 2,000"},
      {measure(K::howItFeels, 80, "rating"), 70, "Good so far this week"},
  };
  // The expected text doubles as the failure label, so a failing case names itself.
  for (const auto& c : cases)
    EXPECT_EQ(weekStatusText(c.measure, result(c.actual)), c.text) << c.text;
}

}  // namespace
}  // namespace lumaro
