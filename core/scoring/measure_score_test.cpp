/*
 * Table tests for measureScore and targetComplete. They are built on measures made through the
 * fixture with a week period. The scoring cases trace each kind's formula with small numbers,
 * including the zero-target, zero-start and start-equals-target edges. The completeness cases list
 * which targets can be scored, including NaN and infinite ones.
 */
#include "scoring/measure_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using fixture::measure;
using K = MeasureKind;

// Shorthand for a measure with id m under goal g and a week period. Neither function under test
// reads the period.
Measure of(MeasureKind kind, double target, std::optional<double> start = std::nullopt) {
  return measure("m", "g", kind, target, Period::week, start);
}

// moveNumber going down, start 90 and target 80: the value 85 gives 100*(85-90)/(80-90) = 50,
// while 95 gives -50, which is clamped to 0. stayUnder above its limit: 6 against 3 gives 100*3/6
// = 50. A zero limit from a start of 10: the value 5 gives 100*(1 - 5/10) = 50.
TEST(MeasureScore, ScoresAgainstTheTargetByKind) {
  struct Case { const char* what; Measure m; double value; double expected; };
  const Case cases[] = {
      {"taps short of the target", of(K::howOften, 4), 3, 75},
      {"more taps than the target stop at 100", of(K::howOften, 4), 5, 100},
      {"an amount", of(K::howMuch, 7000), 3500, 50},
      {"a feeling", of(K::howItFeels, 80), 60, 75},
      {"no target: anything counts", of(K::howMuch, 0), 0.5, 100},
      {"no target and nothing", of(K::howMuch, 0), 0, 0},
      {"under the limit", of(K::stayUnder, 3), 2, 100},
      {"at the limit", of(K::stayUnder, 3), 3, 100},
      {"twice the limit", of(K::stayUnder, 3), 6, 50},
      {"zero from a start, halfway down", of(K::stayUnder, 0, 10), 5, 50},
      {"zero from a start, above it", of(K::stayUnder, 0, 10), 12, 0},
      {"zero from a start, reached", of(K::stayUnder, 0, 10), 0, 100},
      {"zero with no start, none", of(K::stayUnder, 0), 0, 100},
      {"zero with no start, some", of(K::stayUnder, 0), 1, 0},
      {"a number going down, halfway", of(K::moveNumber, 80, 90), 85, 50},
      {"a number going down, the wrong way", of(K::moveNumber, 80, 90), 95, 0},
      {"a number going down, past the target", of(K::moveNumber, 80, 90), 78, 100},
      {"a number going up", of(K::moveNumber, 10, 0), 4, 40},
      {"no start counts as zero", of(K::moveNumber, 10), 4, 40},
      {"start equal to target, on it", of(K::moveNumber, 5, 5), 5, 100},
      {"start equal to target, off it", of(K::moveNumber, 5, 5), 6, 0},
      {"done", of(K::doneOrNot, 1), 1, 100},
      {"done more than once", of(K::doneOrNot, 1), 2, 100},
      {"not done", of(K::doneOrNot, 1), 0, 0},
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so quotients such as 100*3500/7000 need
  // not be bit-exact. The case's text is printed on failure.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(measureScore(c.m, c.value), c.expected) << c.what;
}

// One of three gives 33.333…, not 33: the score keeps its fraction, and rounding is left to where
// it is shown or compared.
TEST(MeasureScore, AScoreIsNeverRounded) {
  EXPECT_DOUBLE_EQ(measureScore(of(K::howOften, 3), 1), 100.0 / 3);
}

// A zero limit needs a start above zero, since stayUnder then scores 100*(1 - v/s) and a start of
// zero leaves nothing to fall from. moveNumber needs a finite start different from its target, or
// there is no range to move through. A NaN or infinite target fails for every kind before the kind
// is looked at.
TEST(TargetComplete, AcceptsOnlyTargetsThatCanBeScored) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { const char* what; Measure m; bool expected; };
  const Case cases[] = {
      {"a count of one", of(K::howOften, 1), true},
      {"a count of zero", of(K::howOften, 0), false},
      {"a fractional count", of(K::howOften, 2.5), false},
      {"an amount of a tenth", of(K::howMuch, 0.1), true},
      {"an amount below a tenth", of(K::howMuch, 0.09), false},
      {"a feeling at 20", of(K::howItFeels, 20), true},
      {"a feeling at 100", of(K::howItFeels, 100), true},
      {"a feeling below 20", of(K::howItFeels, 19), false},
      {"a feeling above 100", of(K::howItFeels, 101), false},
      {"a limit", of(K::stayUnder, 3), true},
      {"a limit of zero from a start", of(K::stayUnder, 0, 4), true},
      {"a limit of zero without a start", of(K::stayUnder, 0), false},
      {"a limit of zero from zero", of(K::stayUnder, 0, 0), false},
      {"a negative limit", of(K::stayUnder, -1, 4), false},
      {"a number to move", of(K::moveNumber, 80, 90), true},
      {"a number to move without a start", of(K::moveNumber, 80), false},
      {"a number to move from its target", of(K::moveNumber, 80, 80), false},
      {"a number to move from nowhere", of(K::moveNumber, 80, nan), false},
      {"done or not", of(K::doneOrNot, 1), true},
      {"done or not, any target", of(K::doneOrNot, 0), true},
      {"a target that is not a number", of(K::doneOrNot, nan), false},
      {"an endless target", of(K::howMuch, inf), false},
  };
  // The case's text is printed on failure, naming which target was misjudged.
  for (const Case& c : cases) EXPECT_EQ(targetComplete(c.m), c.expected) << c.what;
}

}  // namespace
}  // namespace lumaro
