// The numbers of a sentence with the unit after each ("10000 steps",
// "3 drinks") and the period words ("a day", "every week", "monthly").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumaro {

enum class UnitKind { none, amount, count, span, other };
enum class PeriodWord { day, week, month };

struct SentenceNumber {
  double value = 0;
  std::size_t begin = 0, end = 0;  // where it stands in the normalised text
  std::string unit;                // empty when none
  UnitKind unitKind = UnitKind::none;
  std::optional<PeriodWord> period;  // the first period after it, else the first in the text
  bool periodAfter = false;          // that period stands after it
};

// Every number of the normalised text, in order, leaving out clock times,
// hours with am or pm, years, ordinals and days of a named month.
std::vector<SentenceNumber> sentenceNumbers(std::string_view normalised);

// A word as a unit: aliases resolved (hrs, kms, person) and made plural
// (mile, glass, push-up); a listed unit, an alias or a word without a vowel
// ("bpm") stays as it is.
std::string unitWord(std::string_view word);

UnitKind unitKindOf(std::string_view unit);

// days, nights, mornings, evenings, afternoons, weekends.
bool isDayUnit(std::string_view unit);

// A round number near x for a target: quarters below 1, whole numbers below
// 10, fives below 100, 25s below 1000 and hundreds above; 0 for x <= 0.
double niceNumber(double x);

// A monthly amount as a weekly one: max(1, nice(n / 4)).
double weeklyFromMonthly(double n);

// The first period phrase at or after `from`, else none.
std::optional<PeriodWord> periodPhraseFrom(std::string_view normalised, std::size_t from);

}  // namespace lumaro
