#include "scoring/score_index.h"

#include <gtest/gtest.h>

#include "scoring/plan_fixture.h"

namespace lumaro {
namespace {

using fixture::checkIn;
using fixture::goal;
using fixture::measure;
using fixture::Scored;

// Counted from the index's days, a check-in is still one check-in: two on one
// day count twice, one entered out of order counts in its place.
TEST(CheckInsBetween, CountsEveryCheckInOfTheMeasureInTheDaysGiven) {
  Scored plan({goal("g")}, {measure("a", "g", MeasureKind::howOften, 3), measure("b", "g", MeasureKind::howOften, 3)},
              {checkIn("a", "2024-01-02", 1), checkIn("a", "2024-01-03", 1), checkIn("a", "2024-01-03", 2),
               checkIn("b", "2024-01-03", 1), checkIn("a", "2024-01-09", 1), checkIn("a", "2024-01-01", 1)});
  const struct {
    const char* measure;
    const char* from;
    const char* to;
    std::size_t count;
  } cases[] = {
      {"a", "2024-01-01", "2024-01-31", 5},
      {"a", "2024-01-03", "2024-01-03", 2},  // one day, both of its check-ins
      {"a", "2024-01-02", "2024-01-08", 3},  // both ends included, the day after the range left out
      {"a", "2024-01-04", "2024-01-08", 0},  // between check-ins
      {"a", "2023-12-01", "2023-12-31", 0},  // before the first
      {"a", "2024-01-10", "2024-02-01", 0},  // after the last
      {"a", "2024-01-09", "2024-01-01", 0},  // the days the wrong way round
      {"b", "2024-01-01", "2024-01-31", 1},
      {"c", "2024-01-01", "2024-01-31", 0},  // no check-ins at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checkInsBetween(plan.index, c.measure, c.from, c.to), c.count)
        << c.measure << " " << c.from << " to " << c.to;
  }
}

}  // namespace
}  // namespace lumaro
