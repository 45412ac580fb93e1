/*
 * Reads how long a normalised goal sentence gives its goal, as whole weeks from today held to
 * 1..52. weeksNamed tries its readers in a fixed order and returns the first length found. The
 * order is spans like "for 3 weeks", year phrases, month phrases, week phrases, Christmas, month
 * names, then seasons, so an earlier reader wins when a sentence names two lengths. Dates travel
 * as zero-padded "YYYY-MM-DD" keys: keyOf builds them, dayOf splits them, and daysBetween measures
 * the gap to a target day.
 */
#include "drafting/goal_length.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drafting/word_scan.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

using namespace drafting;

// The 1970-01-01 default is what dayOf returns whole when a key does not split into three numbers.
struct Day {
  int year = 1970, month = 1, day = 1;
};

Day dayOf(const DateKey& key) {
  Day d;
  // sscanf may fill some fields before failing; returning Day{} discards such a partial read.
  if (std::sscanf(key.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day) != 3) return Day{};
  return d;
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // (month - 1) % 12 indexes the table for months 1 to 12. The leap rule makes 2000 a leap year
  // and 1900 not.
  return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

// Zero padding makes text order match date order, which nextDate and nextMonthEnd rely on when
// they compare key > today.
DateKey keyOf(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

// The day count is divided by 7.0 and rounded by clampWeeks; 40 days is 5.71, giving 6 weeks.
int weeksTo(const DateKey& today, const DateKey& day) { return clampWeeks(daysBetween(today, day) / 7.0); }

// This year's or next year's month and day, whichever is first after today;
// the first of the month next year when the day is in neither.
DateKey nextDate(const DateKey& today, int month, int day) {
  // The comparison is strict, so a date equal to today counts as passed. For example, from
  // 2026-03-10, month 2 day 29 fits neither 2026 nor 2027, so the result is 2027-02-01.
  const Day t = dayOf(today);
  for (int year : {t.year, t.year + 1}) {
    if (day > daysInMonth(year, month)) continue;
    const DateKey key = keyOf(year, month, day);
    if (key > today) return key;
  }
  return keyOf(t.year + 1, month, 1);
}

// The month's last day, this year's or next year's, whichever is after today.
DateKey nextMonthEnd(const DateKey& today, int month) {
  // From 2026-06-30, June's end "2026-06-30" is not after today, so the result is 2027-06-30.
  const Day t = dayOf(today);
  for (int year : {t.year, t.year + 1}) {
    const DateKey key = keyOf(year, month, daysInMonth(year, month));
    if (key > today) return key;
  }
  return keyOf(t.year + 1, month, 1);
}

int monthNamed(std::string_view word) {
  static constexpr std::string_view kFull[] = {"january", "february", "march",     "april",   "may",      "june",
                                               "july",    "august",   "september", "october", "november", "december"};
  static constexpr std::string_view kShort[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                "jul", "aug", "sep", "oct", "nov", "dec"};
  // A trailing dot is dropped so "sept." and "jun." match. "sept" is checked on its own because
  // the short list only holds "sep". No match returns 0.
  if (!word.empty() && word.back() == '.') word.remove_suffix(1);
  if (word == "sept") return 9;
  for (int m = 0; m < 12; ++m)
    if (word == kFull[m] || word == kShort[m]) return m + 1;
  return 0;
}

// A day of the month: 1 to 31 with an optional st, nd, rd or th.
int dayNamed(std::string_view word) {
  // At most two leading digits are read. "5th" gives 5, while "123" leaves "3", which is not a
  // suffix, and gives 0, as does "32".
  std::size_t digits = 0;
  while (digits < word.size() && digits < 2 && isDigit(word[digits])) ++digits;
  if (digits == 0) return 0;
  std::string_view rest = word.substr(digits);
  if (!rest.empty() && !isOneOf(rest, {"st", "nd", "rd", "th"})) return 0;
  const int day = std::stoi(std::string(word.substr(0, digits)));
  return day >= 1 && day <= 31 ? day : 0;
}

// "for 3 weeks", "over the next 2 months", "within 10 days".
std::optional<int> spanWeeks(const std::vector<std::string_view>& w) {
  // The lead may be followed by "the" and by "next" or "coming", then a number and a unit whose
  // plural s is dropped. "over the next 2 months" is 60.8 days, 8.69 weeks, giving 9. An unknown
  // unit yields -1, and the scan moves on to the next lead.
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!isOneOf(w[i], {"for", "over", "in", "within", "during"})) continue;
    std::size_t j = i + 1;
    if (j < w.size() && w[j] == "the") ++j;
    if (j < w.size() && isOneOf(w[j], {"next", "coming"})) ++j;
    if (j + 1 >= w.size() || !isBareNumber(w[j])) continue;
    const double n = numberValue(w[j]);
    std::string_view unit = w[j + 1];
    if (unit.size() > 1 && unit.back() == 's') unit.remove_suffix(1);
    const double days = unit == "day"     ? n
                        : unit == "week"  ? 7 * n
                        : unit == "month" ? 30.4 * n
                        : unit == "year"  ? 365 * n
                                          : -1;
    if (days >= 0 && std::isfinite(days)) return clampWeeks(days / 7);
  }
  return std::nullopt;
}

// "by June", "in late june", "before the end of sept.", "by june 5th".
std::optional<int> monthWeeks(const std::vector<std::string_view>& w, const DateKey& today) {
  // From 2026-03-10, "by june 5th" gives 2026-06-05, 87 days, 12 weeks. "by june" gives June 1, 83
  // days, 11.86, so 12 weeks. "in june" gives June 30, 112 days, 16 weeks.
  for (std::size_t i = 0; i < w.size(); ++i) {
    std::size_t j = i + 1;
    bool endOf = false;
    std::string_view lead = w[i];
    if (lead == "end" && j < w.size() && w[j] == "of") {
      endOf = true;
      ++j;
    } else if (!isOneOf(lead, {"by", "before", "until", "till", "in", "this", "next", "early", "mid", "late", "on"})) {
      continue;
    }
    if (j < w.size() && w[j] == "the") ++j;
    // "end of" sets the end flag, but "start of", "beginning of" and "middle of" are only skipped,
    // so the month's first day is used for them.
    if (j + 1 < w.size() && w[j + 1] == "of" && isOneOf(w[j], {"end", "start", "beginning", "middle"})) {
      endOf = endOf || w[j] == "end";
      j += 2;
    }
    if (j >= w.size()) continue;
    const int month = monthNamed(w[j]);
    if (month == 0) continue;
    // A day after the month takes precedence over any end-of wording.
    if (j + 1 < w.size())
      if (int day = dayNamed(w[j + 1])) return weeksTo(today, nextDate(today, month, day));
    // The leads "in", "this", "next" and "late", or any "end of", take the month's last day. "by",
    // "early", "mid", "on" and the rest take its first day.
    if (endOf || isOneOf(lead, {"in", "this", "next", "late"})) return weeksTo(today, nextMonthEnd(today, month));
    return weeksTo(today, nextDate(today, month, 1));
  }
  return std::nullopt;
}

// "by spring", "this summer", "next winter".
std::optional<int> seasonWeeks(const std::vector<std::string_view>& w, const DateKey& today) {
  struct Season {
    std::string_view name;
    int month, day;
  };
  // The seasons start on fixed dates. From 2026-03-10, "by summer" reaches 2026-06-21, 103 days,
  // 14.71, giving 15 weeks. "in" is not a season lead.
  static constexpr Season kSeasons[] = {
      {"spring", 3, 20}, {"summer", 6, 21}, {"fall", 9, 22}, {"autumn", 9, 22}, {"winter", 12, 21}};
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (!isOneOf(w[i], {"by", "before", "until", "till", "this", "next"})) continue;
    for (const Season& season : kSeasons)
      if (w[i + 1] == season.name) return weeksTo(today, nextDate(today, season.month, season.day));
  }
  return std::nullopt;
}

bool holdsWithLead(std::string_view text, std::initializer_list<std::string_view> leads, std::string_view rest) {
  for (std::string_view lead : leads)
    if (holdsPhrase(text, std::string(lead) + " " + std::string(rest))) return true;
  return false;
}

}  // namespace

// floor(x + 0.5) rounds halves up: 0.4 gives 0, held to 1, and 60 gives 52. An infinite value maps
// to the matching end, and NaN fails weeks > 0 and maps to 1.
int clampWeeks(double weeks) {
  if (!std::isfinite(weeks)) return weeks > 0 ? kMostWeeks : kFewestWeeks;
  return static_cast<int>(std::clamp(std::floor(weeks + 0.5), double(kFewestWeeks), double(kMostWeeks)));
}

std::optional<int> weeksNamed(std::string_view text, const DateKey& today) {
  std::vector<std::string_view> words;
  // The word readers get each space-split piece passed through bareWord, while the phrase checks
  // below search the whole text.
  for (std::string_view piece : splitSpaces(text)) words.push_back(bareWord(piece));
  const Day t = dayOf(today);

  // The span reader runs first, so "for 3 weeks by June" gives 3.
  if (auto weeks = spanWeeks(words)) return weeks;
  // Each of these phrases, "new year" included, maps to December 31 of today's year. Because they
  // are checked first, "this year" wins over "next year".
  if (holdsAnyPhrase(text, {"end of the year", "end of this year", "this year", "year end", "new year"}))
    return weeksTo(today, keyOf(t.year, 12, 31));
  // "next year" is taken as the longest length rather than resolved to a date.
  if (holdsPhrase(text, "next year")) return kMostWeeks;
  if (holdsPhrase(text, "next month")) {
    // December wraps to January of the following year.
    const int month = t.month % 12 + 1;
    const int year = t.month == 12 ? t.year + 1 : t.year;
    return weeksTo(today, keyOf(year, month, daysInMonth(year, month)));
  }
  if (holdsAnyPhrase(text, {"end of the month", "end of this month", "this month"}))
    return weeksTo(today, keyOf(t.year, t.month, daysInMonth(t.year, t.month)));
  const std::initializer_list<std::string_view> untilWords = {"by", "before", "until", "till"};
  // Any "by/before/until/till" with the end of this or next week, or a "this week"/"tomorrow"
  // phrase, gives the shortest length.
  if (holdsWithLead(text, untilWords, "next week") || holdsWithLead(text, untilWords, "the end of next week") ||
      holdsWithLead(text, untilWords, "the end of this week") ||
      holdsAnyPhrase(text, {"this week", "this weekend", "by tomorrow", "before tomorrow"}))
    return kFewestWeeks;
  // nextDate moves to next year's December 25 once this year's has passed.
  if (holdsWithLead(text, untilWords, "christmas")) return weeksTo(today, nextDate(today, 12, 25));
  if (auto weeks = monthWeeks(words, today)) return weeks;
  return seasonWeeks(words, today);
}

}  // namespace lumaro
