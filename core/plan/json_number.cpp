#include "plan/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace lumaro {
namespace {

// The shortest decimal digits of a positive finite value and its exponent n,
// such that value = 0.d1d2...dk × 10^n.
struct Digits {
  char text[24];
  int count = 0;
  int n = 0;
};

// Reads "d.ddde±x" (as printf %e and to_chars scientific write it).
Digits fromScientific(const char* s, const char* end) {
  Digits d;
  const char* p = s;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') d.text[d.count++] = *p;
  }
  // to_chars does not end its text with a NUL, so read only up to `end`.
  int exponent = 0;
  if (p != end) {
    const char* q = p + 1;
    const bool negative = q != end && *q == '-';
    if (q != end && (*q == '-' || *q == '+')) ++q;
    std::from_chars(q, end, exponent);
    if (negative) exponent = -exponent;
  }
  while (d.count > 1 && d.text[d.count - 1] == '0') --d.count;
  d.n = exponent + 1;
  return d;
}

Digits shortestDigits(double value) {
  char buffer[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return fromScientific(buffer, result.ptr);
#else
  // This library has no shortest to_chars. Any decimal of 15 digits or fewer
  // that reads back to the value is the value rounded to 15 digits with its
  // trailing zeros dropped (a double is closer to it than half a step of the
  // 15th digit), so only 15, 16 and 17 digits need trying; printf rounds
  // correctly, so each try gives the closest digits, as JavaScript picks them.
  int length = 0;
  for (int precision = 14; precision < 16; ++precision) {
    length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (std::strtod(buffer, nullptr) == value) return fromScientific(buffer, buffer + length);
  }
  length = std::snprintf(buffer, sizeof buffer, "%.16e", value);
  return fromScientific(buffer, buffer + length);
#endif
}

}  // namespace

std::string numberText(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";

  std::string out;
  // Times and counts are whole numbers; they print exactly without searching.
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    out.assign(buffer, result.ptr);
    return out;
  }

  if (value < 0) out += '-';
  const Digits d = shortestDigits(std::fabs(value));
  const int k = d.count;
  const int n = d.n;
  if (k <= n && n <= 21) {
    out.append(d.text, k);
    out.append(n - k, '0');
  } else if (0 < n && n <= 21) {
    out.append(d.text, n);
    out += '.';
    out.append(d.text + n, k - n);
  } else if (-6 < n && n <= 0) {
    out += "0.";
    out.append(-n, '0');
    out.append(d.text, k);
  } else {
    out += d.text[0];
    if (k > 1) {
      out += '.';
      out.append(d.text + 1, k - 1);
    }
    out += 'e';
    out += n - 1 < 0 ? '-' : '+';
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

}  // namespace lumaro
