/*
 * Writes numbers, amounts and counts as display text and maps feeling values to rating words.
 * formatNumber does the rounding and digit grouping that every other function here builds on,
 * while formatAmount and countText attach a unit or word, with unitFor and singular turning an
 * English plural into its singular for exactly 1. All letter tests and case folding cover ASCII
 * only.
 */
#include "wording/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "scoring/rounding.h"

namespace lumaro {
namespace {

// Expects bare digits with no sign. A comma goes before each digit that has a multiple of three
// digits from it to the end: "1234567" has size 7, so commas go before i=1 (6 left) and i=4 (3
// left), giving 1,234,567.
std::string withCommas(const std::string& digits) {
  std::string out;
  const std::size_t size = digits.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (i > 0 && (size - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && sameLetters(text.substr(text.size() - end.size()), end);
}

bool isVowel(char c) {
  c = lower(c);
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool isLetter(char c) { return (lower(c) >= 'a' && lower(c) <= 'z'); }

// The rules run in order: the listed exceptions first, then "ies" after a consonant becomes "y",
// then the "es" endings lose "es", words already ending "ss", "us" or "is" stay, and otherwise a
// final "s" is dropped. For example "stories" gives "story", "glasses" gives "glass", and "keys"
// reaches the last rule and gives "key".
std::string singular(std::string_view unit) {
  const auto drop = [&](std::size_t n) { return std::string(unit.substr(0, unit.size() - n)); };
  // Words whose singular ends in "ie", which the rules below would get wrong.
  static constexpr std::string_view kLoseS[] = {"calories", "movies",  "cookies", "smoothies",
                                                "brownies", "selfies", "pies",    "ties",
                                                "hoodies",  "rookies", "zombies"};
  for (std::string_view word : kLoseS)
    if (sameLetters(unit, word)) return drop(1);
  static constexpr std::string_view kLoseEs[] = {"buses", "pluses", "bonuses", "viruses",
                                                 "statuses"};
  for (std::string_view word : kLoseEs)
    if (sameLetters(unit, word)) return drop(2);
  if (unit.size() >= 4 && endsWith(unit, "ies")) {
    const char before = unit[unit.size() - 4];
    if (isLetter(before) && !isVowel(before)) {
      // The new "y" follows the letter case of the "I" it replaces.
      const bool upper = unit[unit.size() - 3] >= 'A' && unit[unit.size() - 3] <= 'Z';
      return drop(3) + (upper ? "Y" : "y");
    }
  }
  for (std::string_view end : {"sses", "shes", "ches", "xes", "zzes"})
    if (endsWith(unit, end)) return drop(2);
  // These endings are already singular, such as "glass", "status" and "analysis", so the final-s
  // rule must not reach them.
  for (std::string_view end : {"ss", "us", "is"})
    if (endsWith(unit, end)) return std::string(unit);
  if (endsWith(unit, "s")) return drop(1);
  return std::string(unit);
}

}  // namespace

std::string_view trimmedUnit(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string formatNumber(double n) {
  if (std::isnan(n)) return "NaN";
  if (std::isinf(n)) return n < 0 ? "-∞" : "∞";
  // scaled counts whole units or tenths. For example -2.25 becomes -22.5 tenths, rounds to -22,
  // prints "22" and reads "-2.2"; 99.96 becomes 1000 tenths, and its trailing '0' tenth is dropped
  // to give "100".
  const bool whole = std::fabs(n) >= 100;
  // In whole units from 100 up, else in tenths.
  const double scaled = whole ? roundHalfUp(n) : roundHalfUp(n * 10);
  // A size that rounds to nothing reads 0, never -0.
  if (scaled == 0) return "0";
  // 400 bytes hold the digits of any finite double printed with "%.0f", which run to at most 309.
  char digits[400];
  const double size = std::fabs(scaled);
  // A whole number below 2^53 is its integer's digits; printf is slow in the
  // WebAssembly build and every count and amount of a view comes through here.
  if (size < 9007199254740992.0) {
    *std::to_chars(digits, digits + sizeof digits - 1, static_cast<std::int64_t>(size)).ptr = '\0';
  } else {
    std::snprintf(digits, sizeof digits, "%.0f", size);
  }
  std::string text;
  if (whole) {
    text = withCommas(digits);
  } else {
    std::string tenths = digits;
    const char fraction = tenths.back();
    tenths.pop_back();
    // Below one unit only the tenth digit is left, so 0.3 (scaled 3) becomes "0" and then "0.3".
    text = tenths.empty() ? "0" : withCommas(tenths);
    if (fraction != '0') (text += '.') += fraction;
  }
  // The sign comes from the rounded value, so anything that rounded to zero has already returned
  // "0".
  return scaled < 0 ? "-" + text : text;
}

bool isMoneyUnit(std::string_view unit) {
  unit = trimmedUnit(unit);
  return sameLetters(unit, "dollar") || sameLetters(unit, "dollars") || sameLetters(unit, "usd") ||
         unit == "$";
}

std::string unitFor(double n, std::string_view unit) {
  unit = trimmedUnit(unit);
  // Only exactly 1 is singular (1.5 keeps "days"), and units under three letters such as "kg" or
  // "ms" are left as written.
  if (n != 1 || unit.size() < 3) return std::string(unit);
  return singular(unit);
}

std::string formatAmount(double n, std::string_view unit) {
  if (isMoneyUnit(unit)) {
    std::string size = formatNumber(std::fabs(n));
    // The size is formatted without sign so the minus goes before the dollar sign, as in "-$40";
    // an amount that rounds to "0" drops the minus, so -0.01 gives "$0".
    return (n < 0 && size != "0" ? "-$" : "$") + size;
  }
  const std::string word = unitFor(n, unit);
  return word.empty() ? formatNumber(n) : formatNumber(n) + " " + word;
}

std::string countText(double n, std::string_view word, std::optional<std::string_view> plural) {
  std::string text = formatNumber(n) + " ";
  if (n == 1) return text.append(word);
  if (plural) return text.append(*plural);
  return text.append(word) + "s";
}

std::string_view ratingWord(int level) {
  static constexpr std::string_view kWords[] = {"Rough", "Low", "Okay", "Good", "Great"};
  // Levels are held to 1 through 5 before indexing the five words.
  return kWords[level < 1 ? 0 : level > 5 ? 4 : level - 1];
}

std::string_view feelingWord(double value) {
  // For example 70 gives 3.5, which rounds up to level 4, "Good", while 69 gives 3.45, level 3,
  // "Okay".
  const double level = roundHalfUp(value / 20);
  // Not a number reads as the lowest level rather than an arbitrary one.
  if (!(level >= 1)) return ratingWord(1);
  return ratingWord(level > 5 ? 5 : static_cast<int>(level));
}

}  // namespace lumaro
