/*
 * Checks that the whole text is one decimal number, with an optional sign, fraction and exponent,
 * before strtod converts it, and turns results that overflow into none.
 */
#include "drafting/typed_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace lumaro {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && digit(text[end])) ++end;
  return end - at;
}

}  // namespace

std::optional<double> finiteNumber(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = digitsAt(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = digitsAt(text, at + 1);
    at += 1 + fraction;
  }
  // A sign or a lone dot has no digits, so "+", "." and "-." give none.
  if (whole == 0 && fraction == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t digits = digitsAt(text, exponent);
    if (digits == 0) return std::nullopt;
    at = exponent + digits;
  }
  if (at != text.size()) return std::nullopt;
  // strtod needs a null-terminated copy; the checks above leave only text it reads to the end.
  const double value = std::strtod(std::string(text).c_str(), nullptr);
  // "1e999" overflows to infinity and gives none.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace lumaro
