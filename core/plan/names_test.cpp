/*
 * Checks the plan's words both ways. Every listed value must have a non-empty word that reads back
 * to that value, the role words must be exact, and word matching must respect case and spaces.
 * isDateKey is tried on shapes and on calendar edges.
 */
#include "plan/names.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// Every word read back gives the value it was written from.
template <typename E, typename From>
void expectRoundTrip(std::initializer_list<E> values, From from) {
  for (E v : values) {
    // An empty word means the value is missing from its table. ASSERT ends this helper call at
    // that point.
    ASSERT_FALSE(nameOf(v).empty());
    // Two values sharing one word would fail here, because reading the word back gives only the
    // first of them.
    EXPECT_EQ(from(nameOf(v)), v) << nameOf(v);
  }
}

TEST(Names, EveryValueReadsBackFromItsWord) {
  // The value lists are kept in step with the enums by hand, so a value left out is not checked.
  expectRoundTrip(
      {ScorecardId::healthy, ScorecardId::people, ScorecardId::money, ScorecardId::better},
      scorecardIdFrom);
  expectRoundTrip({Theme::system, Theme::light, Theme::dark}, themeFrom);
  expectRoundTrip({Rhythm::daily, Rhythm::twiceWeekly, Rhythm::weekly}, rhythmFrom);
  expectRoundTrip({GoalState::active, GoalState::later, GoalState::done}, goalStateFrom);
  expectRoundTrip({MeasureKind::howOften, MeasureKind::howMuch, MeasureKind::stayUnder,
                   MeasureKind::moveNumber, MeasureKind::howItFeels, MeasureKind::doneOrNot},
                  measureKindFrom);
  expectRoundTrip({MeasureRole::doing, MeasureRole::getting}, measureRoleFrom);
  expectRoundTrip({Period::day, Period::week}, periodFrom);
  expectRoundTrip({ActionKind::habit, ActionKind::task}, actionKindFrom);
  expectRoundTrip({Repeat::daily, Repeat::weekly}, repeatFrom);
  expectRoundTrip({KeepsakeKind::quote, KeepsakeKind::link, KeepsakeKind::note}, keepsakeKindFrom);
  expectRoundTrip({ProposalKind::courseCorrection, ProposalKind::vitalFew, ProposalKind::balance,
                   ProposalKind::weeklyReview, ProposalKind::newGoal, ProposalKind::checkInNudge,
                   ProposalKind::evaluate},
                  proposalKindFrom);
  expectRoundTrip({ProposalState::waiting, ProposalState::approved, ProposalState::dismissed},
                  proposalStateFrom);
}

TEST(Names, TheRolesAreDoAndGet) {
  EXPECT_EQ(nameOf(MeasureRole::doing), "do");
  EXPECT_EQ(nameOf(MeasureRole::getting), "get");
  // The enumerator name is not a word the plan uses.
  EXPECT_EQ(measureRoleFrom("doing"), std::nullopt);
}

TEST(Names, WordsAreExact) {
  EXPECT_EQ(scorecardIdFrom("Healthy"), std::nullopt);
  EXPECT_EQ(scorecardIdFrom("healthy "), std::nullopt);
  EXPECT_EQ(scorecardIdFrom(""), std::nullopt);
  // Capitals count, so "twiceweekly" does not match "twiceWeekly".
  EXPECT_EQ(rhythmFrom("twiceweekly"), std::nullopt);
}

TEST(IsDateKey, TakesRealDaysWrittenFourTwoTwo) {
  // Grouped as wrong shapes, days the calendar lacks, and its edges, including the leap-year
  // exceptions for 1900 and 2000.
  const std::pair<const char*, bool> cases[] = {
      {"2026-01-05", true},  {"2026-1-05", false},   {"2026-01-5", false},   {"2026/01/05", false},
      {"2026-01-05 ", false}, {"20260105", false},   {"2026-0a-05", false},  {"", false},
      {"12026-01-05", false},
      // Days the calendar does not have.
      {"0000-00-00", false}, {"0000-01-01", false},  {"2026-02-30", false},  {"2026-99-99", false},
      {"2026-13-40", false}, {"2026-00-10", false},  {"2026-01-00", false},  {"2026-04-31", false},
      {"2026-02-29", false}, {"1900-02-29", false},
      // The edges of those it has.
      {"2024-02-29", true},  {"2000-02-29", true},   {"2026-12-31", true},   {"0001-01-01", true},
      {"9999-12-31", true},
  };
  // Each text is passed as a C string, so the empty case checks the length test alone.
  for (const auto& [text, valid] : cases) EXPECT_EQ(isDateKey(text), valid) << text;
}

}  // namespace
}  // namespace lumaro
