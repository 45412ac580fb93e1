#include "plan/ids.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace lumaro {
namespace {

constexpr char kDigits36[] = "0123456789abcdefghijklmnopqrstuvwxyz";

std::uint32_t toUint32(double v) {
  if (!std::isfinite(v)) return 0;
  double m = std::fmod(std::trunc(v), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<std::uint32_t>(m);
}

std::string base36Whole(double v) {
  if (!(v >= 1)) return "0";
  std::string out;
  for (double n = std::floor(v); n >= 1; n = std::floor(n / 36)) {
    out += kDigits36[static_cast<int>(std::fmod(n, 36))];
  }
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

double Mulberry32::next() {
  state += 0x6D2B79F5u;
  std::uint32_t t = state;
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
}

Mulberry32 seededRandom(double seed) { return Mulberry32{toUint32(seed)}; }

std::string base36Fraction(double value) {
  // Digits are written until the rest is below half the gap to the next
  // double, so they read back to the value and no further; the last digit
  // rounds half to even, carrying into the digits before it.
  std::string digits;
  if (!(value > 0 && value < 1)) return digits;
  double fraction = value;
  double delta = 0.5 * (std::nextafter(value, 2.0) - value);
  delta = std::max(std::nextafter(0.0, 1.0), delta);
  while (fraction >= delta) {
    fraction *= 36;
    delta *= 36;
    const int digit = static_cast<int>(fraction);
    digits += kDigits36[digit];
    fraction -= digit;
    if (fraction > 0.5 || (fraction == 0.5 && (digit & 1))) {
      if (fraction + delta > 1) {
        // Round up, carrying over digits that were already the highest.
        while (!digits.empty()) {
          const char last = digits.back();
          const int d = static_cast<int>(std::strchr(kDigits36, last) - kDigits36);
          digits.pop_back();
          if (d + 1 < 36) {
            digits += kDigits36[d + 1];
            break;
          }
        }
        break;
      }
    }
  }
  return digits;
}

std::string makeId(std::string_view prefix, double random01, double nowMs) {
  std::string id(prefix);
  id += base36Fraction(random01).substr(0, 6);
  const std::string time = base36Whole(std::fabs(nowMs));
  id += time.size() > 4 ? time.substr(time.size() - 4) : time;
  return id;
}

}  // namespace lumaro
