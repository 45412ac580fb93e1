#include "scoring/calendar.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace lumaro {
namespace {

struct CivilDate {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};

// Reads an unsigned run of digits at `pos`; empty when there is none.
std::optional<std::int64_t> readNumber(const DateKey& key, std::size_t& pos) {
  std::int64_t n = 0;
  std::size_t start = pos;
  // Nine digits is far beyond any calendar and keeps the sum from overflowing.
  while (pos < key.size() && pos - start < 9 && key[pos] >= '0' && key[pos] <= '9') {
    n = n * 10 + (key[pos] - '0');
    ++pos;
  }
  if (pos == start) return std::nullopt;
  return n;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date; the day may overflow.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y += floorDiv(m - 1, 12);
  m = m - 12 * floorDiv(m - 1, 12);
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + (d - 1);
}

CivilDate civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

std::int64_t dayNumberOf(const DateKey& key) {
  std::size_t pos = 0;
  const std::int64_t year = readNumber(key, pos).value_or(1970);
  std::int64_t month = 1;
  std::int64_t day = 1;
  if (pos < key.size() && key[pos] == '-') {
    ++pos;
    month = readNumber(key, pos).value_or(1);
    if (pos < key.size() && key[pos] == '-') {
      ++pos;
      day = readNumber(key, pos).value_or(1);
    }
  }
  return daysFromCivil(year, month, day);
}

// Writes n's digits, at least `width` of them, backwards so they end at `end`;
// gives where they begin.
char* digitsBefore(char* end, std::int64_t n, int width) {
  char* at = end;
  do {
    *--at = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (end - at < width) *--at = '0';
  return at;
}

// Written by hand into a buffer, the key made in one piece: keys are made for
// every week of every view, and printf (and growing a string a character at a
// time) is slow in the WebAssembly build.
DateKey keyOf(const CivilDate& date) {
  char text[40];
  char* const end = text + sizeof text;
  char* at = digitsBefore(end, date.day, 2);
  *--at = '-';
  at = digitsBefore(at, date.month, 2);
  *--at = '-';
  at = digitsBefore(at, date.year < 0 ? -date.year : date.year, 4);
  if (date.year < 0) *--at = '-';
  return DateKey(at, static_cast<std::size_t>(end - at));
}

DateKey keyOfDayNumber(std::int64_t n) { return keyOf(civilFromDays(n)); }

// Sunday = 0 ... Saturday = 6; day 0 (1970-01-01) was a Thursday.
int weekdayOf(std::int64_t n) { return static_cast<int>(n + 4 - 7 * floorDiv(n + 4, 7)); }

}  // namespace

DateKey dayKey(Time ms) {
  const double seconds = std::isfinite(ms) ? std::floor(ms / 1000) : 0;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return keyOfDayNumber(0);
  return keyOf({local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday});
}

DateKey todayKey(const std::optional<DateKey>& fixedToday, Time nowMs) {
  return fixedToday ? *fixedToday : dayKey(nowMs);
}

Time noonOf(const DateKey& key) {
  const CivilDate date = civilFromDays(dayNumberOf(key));
  std::tm local{};
  local.tm_year = static_cast<int>(date.year - 1900);
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return static_cast<Time>(std::mktime(&local)) * 1000.0;
}

DateKey addDays(const DateKey& key, int n) { return keyOfDayNumber(dayNumberOf(key) + n); }

int daysBetween(const DateKey& from, const DateKey& to) {
  return static_cast<int>(dayNumberOf(to) - dayNumberOf(from));
}

WeekKey weekOf(const DateKey& key) {
  const std::int64_t n = dayNumberOf(key);
  return keyOfDayNumber(n - (weekdayOf(n) + 6) % 7);
}

DateKey weekEndOf(const WeekKey& week) { return addDays(week, 6); }

std::vector<DateKey> daysFromTo(const DateKey& from, const DateKey& to) {
  std::vector<DateKey> days;
  if (from > to) return days;
  const std::int64_t last = dayNumberOf(to);
  for (std::int64_t n = dayNumberOf(from); n <= last; ++n) days.push_back(keyOfDayNumber(n));
  return days;
}

std::vector<WeekKey> pastWeeks(int n, const DateKey& ref) {
  std::vector<WeekKey> weeks;
  if (n <= 0) return weeks;
  const std::int64_t monday = dayNumberOf(weekOf(ref));
  weeks.reserve(static_cast<std::size_t>(n));
  for (int i = n; i >= 1; --i) weeks.push_back(keyOfDayNumber(monday - 7LL * i));
  return weeks;
}

}  // namespace lumaro
