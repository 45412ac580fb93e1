#include "plan/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

std::string_view numberTextIn(NumberBuffer& buffer, double value) {
  char* out = buffer;
  const auto put = [&](std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
  };
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";
  // Times and counts are whole numbers; they print exactly without searching.
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
  }

  if (value < 0) *out++ = '-';
  const Digits d = shortestDigits(std::fabs(value));
  const int k = d.count;
  const int n = d.n;
  // The layout of Number.prototype.toString (at most 17 digits and 20 zeros).
  if (k <= n && n <= 21) {
    put({d.text, static_cast<std::size_t>(k)});
    std::memset(out, '0', static_cast<std::size_t>(n - k));
    out += n - k;
  } else if (0 < n && n <= 21) {
    put({d.text, static_cast<std::size_t>(n)});
    *out++ = '.';
    put({d.text + n, static_cast<std::size_t>(k - n)});
  } else if (-6 < n && n <= 0) {
    put("0.");
    std::memset(out, '0', static_cast<std::size_t>(-n));
    out += -n;
    put({d.text, static_cast<std::size_t>(k)});
  } else {
    *out++ = d.text[0];
    if (k > 1) {
      *out++ = '.';
      put({d.text + 1, static_cast<std::size_t>(k - 1)});
    }
    *out++ = 'e';
    *out++ = n - 1 < 0 ? '-' : '+';
    out = std::to_chars(out, buffer + sizeof buffer, std::abs(n - 1)).ptr;
  }
  return {buffer, static_cast<std::size_t>(out - buffer)};
}

std::string numberText(double value) {
  NumberBuffer buffer;
  return std::string(numberTextIn(buffer, value));
}

}  // namespace lumaro
