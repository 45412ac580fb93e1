#include "plan/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <fmt/compile.h>
#include <fmt/format.h>

namespace lumaro {
namespace {

// The shortest decimal digits of a positive finite value and its exponent n,
// such that value = 0.d1d2...dk × 10^n.
struct Digits {
  char text[24];
  int count = 0;
  int n = 0;
};

// {fmt} gives the shortest digits that read back to the value (Dragonbox),
// the digits JavaScript picks, but lays them out its own way ("1e+20",
// "1e-07", "0.0001", "123.45"); read the digits and the exponent back out.
Digits shortestDigits(double value) {
  char buffer[40];
  const char* end = fmt::format_to(buffer, FMT_COMPILE("{}"), value);
  Digits d;
  int leadingZeros = 0;   // zeros before the first significant digit
  int beforePoint = -1;   // digits (zeros included) before the point, if there is one
  const char* p = buffer;
  for (; p != end && *p != 'e'; ++p) {
    if (*p == '.') beforePoint = d.count + leadingZeros;
    else if (d.count == 0 && *p == '0') ++leadingZeros;
    else d.text[d.count++] = *p;
  }
  int exponent = 0;
  if (p != end) {
    ++p;
    if (p != end && *p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  if (beforePoint < 0) beforePoint = d.count + leadingZeros;
  d.n = beforePoint - leadingZeros + exponent;
  while (d.count > 1 && d.text[d.count - 1] == '0') --d.count;
  return d;
}

}  // namespace

void appendNumberText(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) {
    out += '0';
    return;
  }
  // Times and counts are whole numbers; they print exactly without searching.
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    out.append(buffer, result.ptr);
    return;
  }

  if (value < 0) out += '-';
  const Digits d = shortestDigits(std::fabs(value));
  const int k = d.count;
  const int n = d.n;
  // The layout of Number.prototype.toString.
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
    char buffer[8];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(n - 1));
    out.append(buffer, result.ptr);
  }
}

std::string numberText(double value) {
  std::string out;
  appendNumberText(out, value);
  return out;
}

}  // namespace lumaro
