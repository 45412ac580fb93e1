#include "plan/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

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

// {fmt}'s Dragonbox gives the shortest digits that read back to the value,
// the digits JavaScript picks (as significand × 10^exponent); they are laid
// out here by JavaScript's rules. Its entry point is called directly: {fmt}'s
// formatting functions would bring all of its float formatting (precisions,
// locales) into the WebAssembly module, about 120 KB, for this one use.
Digits shortestDigits(double value) {
  const auto decimal = fmt::detail::dragonbox::to_decimal(value);
  Digits d;
  const auto written = std::to_chars(d.text, d.text + sizeof d.text, decimal.significand);
  d.count = static_cast<int>(written.ptr - d.text);
  d.n = decimal.exponent + d.count;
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
