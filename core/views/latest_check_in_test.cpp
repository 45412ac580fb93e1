/*
 * Checks both lookups against one measure with four check-ins on three days, two of them on
 * 2026-12-14.
 */
#include "views/latest_check_in.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// The two values on 2026-12-14 give that day a total of 175.5 and a last value of 87.5.
Plan planWithCheckIns() {
  Plan plan;
  plan.goals = {goal("g")};
  plan.measures = {measure("m", "g", MeasureKind::moveNumber, 80)};
  plan.checkIns = {checkIn("m", "2026-12-10", 90), checkIn("m", "2026-12-14", 88), checkIn("m", "2026-12-14", 87.5),
                   checkIn("m", "2026-12-20", 85)};
  return plan;
}

// Each case gives a reference day and the expected date and value, or none. A day before the first
// check-in finds nothing, and a reference between check-in days falls back to the earlier one.
TEST(LatestCheckIn, TheLastValueOfTheLatestDayUpToTheDay) {
  Scored scored(planWithCheckIns());
  const struct {
    const char* ref;
    std::optional<std::pair<const char*, double>> latest;
  } cases[] = {
      {"2026-12-09", std::nullopt},
      {"2026-12-10", std::pair{"2026-12-10", 90.0}},
      {"2026-12-16", std::pair{"2026-12-14", 87.5}},  // the later of two on one day
      {"2027-01-01", std::pair{"2026-12-20", 85.0}},
  };
  for (const auto& c : cases) {
    const auto latest = latestCheckIn(scored.index, "m", c.ref);
    ASSERT_EQ(latest.has_value(), c.latest.has_value()) << c.ref;
    if (!latest) continue;
    EXPECT_EQ(latest->date, c.latest->first) << c.ref;
    EXPECT_EQ(latest->value, c.latest->second) << c.ref;
  }
  // A measure absent from the index yields nothing, whatever the day.
  EXPECT_FALSE(latestCheckIn(scored.index, "unknown", "2027-01-01"));
}

TEST(DayTotal, SumsTheDaysValues) {
  Scored scored(planWithCheckIns());
  EXPECT_EQ(dayTotal(scored.index, "m", "2026-12-14"), 175.5);
  EXPECT_EQ(dayTotal(scored.index, "m", "2026-12-10"), 90);
  EXPECT_EQ(dayTotal(scored.index, "m", "2026-12-11"), std::nullopt);
  EXPECT_EQ(dayTotal(scored.index, "unknown", "2026-12-14"), std::nullopt);
}

}  // namespace
}  // namespace lumaro
