/*
 * Checks the date words against fixed keys: each key's short date, long date and weekday, the
 * near-day names seen from one reference day, and a week's label.
 */
#include "wording/dates.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(Dates, ShortAndLongDatesAndWeekdays) {
  const struct {
    const char* key;
    const char* shortText;
    const char* longText;
    const char* weekday;
  } cases[] = {
      {"2025-01-05", "Jan 5", "January 5, 2025", "Sunday"},
      {"2024-02-29", "Feb 29", "February 29, 2024", "Thursday"},
      {"2026-12-14", "Dec 14", "December 14, 2026", "Monday"},
      {"1969-12-31", "Dec 31", "December 31, 1969", "Wednesday"},
      {"2024-09-07", "Sep 7", "September 7, 2024", "Saturday"},
      // An overflowing day is the day the calendar rolls it to.
      {"2024-02-30", "Mar 1", "March 1, 2024", "Friday"},
  };
  // Each expectation streams its key, so a failing case names its date.
  for (const auto& c : cases) {
    EXPECT_EQ(shortDate(c.key), c.shortText) << c.key;
    EXPECT_EQ(longDate(c.key), c.longText) << c.key;
    EXPECT_EQ(weekdayName(c.key), c.weekday) << c.key;
  }
}

TEST(RelativeDay, NearDaysByNameOthersByDate) {
  const DateKey ref = "2025-03-01";
  const struct {
    const char* key;
    const char* text;
  } cases[] = {{"2025-03-01", "Today"},    {"2025-03-02", "Tomorrow"}, {"2025-02-28", "Yesterday"},
               {"2025-03-03", "Mar 3"},     {"2025-02-27", "Feb 27"},   {"2024-03-01", "Mar 1"}};
  // The last case is the same month and day a year earlier, and it reads as a date, so only the
  // day count picks a name.
  for (const auto& c : cases) EXPECT_EQ(relativeDay(c.key, ref), c.text) << c.key;
}

// The label is the short date of the week key itself.
TEST(WeekLabel, NamesTheMonday) { EXPECT_EQ(weekLabel("2024-12-30"), "Week of Dec 30"); }

}  // namespace
}  // namespace lumaro
