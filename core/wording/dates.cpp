/*
 * Turns date keys into words: month names, short and long dates, weekday names, near-day names and
 * week labels. The date formatters go through dayOf, which first sends the key through the
 * calendar's addDays with zero days and only then splits it into year, month and day. Weekday and
 * near-day words are counted from daysBetween instead.
 */
#include "wording/dates.h"

#include <cstdlib>

#include "scoring/calendar.h"

namespace lumaro {
namespace {

// The year is a long long because strtoll reads it; month and day are narrowed from strtol.
struct Day {
  long long year;
  int month;
  int day;
};

// The day a key names, read as the calendar reads it (an overflowing day rolls
// over), so the words always name the day the scores count.
Day dayOf(const DateKey& key) {
  // Adding zero days lets the calendar roll an overflowing day over first; the test expects
  // "2024-02-30" to read as March 1.
  const DateKey clean = addDays(key, 0);
  // A key without two dashes after its first character reads as this day: year 0, January 1.
  Day day{0, 1, 1};
  // The search starts at index 1, so a minus sign at the front of a year is not taken for the
  // first separator.
  const std::size_t first = clean.find('-', 1);
  const std::size_t second = clean.find('-', first + 1);
  if (first == std::string::npos || second == std::string::npos) return day;
  // strtoll stops at the first dash, so the year is read from the start of the key.
  day.year = std::strtoll(clean.c_str(), nullptr, 10);
  day.month = static_cast<int>(std::strtol(clean.c_str() + first + 1, nullptr, 10));
  day.day = static_cast<int>(std::strtol(clean.c_str() + second + 1, nullptr, 10));
  return day;
}

}  // namespace

std::string_view shortMonthName(int month) {
  static constexpr std::string_view kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

std::string_view longMonthName(int month) {
  static constexpr std::string_view kNames[] = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

std::string shortDate(const DateKey& key) {
  const Day day = dayOf(key);
  return std::string(shortMonthName(day.month)) + " " + std::to_string(day.day);
}

std::string longDate(const DateKey& key) {
  const Day day = dayOf(key);
  return std::string(longMonthName(day.month)) + " " + std::to_string(day.day) + ", " +
         std::to_string(day.year);
}

std::string_view weekdayName(const DateKey& key) {
  static constexpr std::string_view kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
  // 1970-01-04 was a Sunday.
  const int days = daysBetween("1970-01-04", key) % 7;
  return kNames[days < 0 ? days + 7 : days];
}

std::string relativeDay(const DateKey& key, const DateKey& ref) {
  // Positive when `key` comes after `ref`, so 1 means the next day.
  switch (daysBetween(ref, key)) {
    case 0: return "Today";
    case 1: return "Tomorrow";
    case -1: return "Yesterday";
    default: return shortDate(key);
  }
}

std::string weekLabel(const WeekKey& week) { return "Week of " + shortDate(week); }

}  // namespace lumaro
