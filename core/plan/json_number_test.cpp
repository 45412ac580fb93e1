/*
 * Checks numberText against the texts JavaScript's String gives, that NaN and both infinities
 * become "null", and that each text read back with strtod yields the same double. The table covers
 * every layout numberTextIn can choose: whole numbers, plain digits up to twenty-one places,
 * leading zeros down to 0.000001, and exponent form beyond those bounds.
 */
#include "plan/json_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumaro {
namespace {

// Expected texts are what JavaScript's String(number) gives.
struct NumberCase {
  double value;
  const char* text;
};

TEST(NumberText, WritesWhatJavaScriptWrites) {
  // 9007199254740992 is 2^53, the first value kept out of the whole-number shortcut, so it and
  // 9007199254740994 go through the shortest-digits path. 1e20 (n = 21) is the last plain case and
  // 1e21 (n = 22) the first exponent case; 0.000001 (n = -5) is plain and 1e-7 (n = -6) is not.
  const NumberCase cases[] = {
      {1, "1"},
      {0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {-1.5, "-1.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      {4.35, "4.35"},
      {1234.5678, "1234.5678"},
      {100, "100"},
      {1767258000000, "1767258000000"},
      {9007199254740992.0, "9007199254740992"},
      {9007199254740994.0, "9007199254740994"},
      {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e21, "1e+21"},
      {1.2345678901234568e22, "1.2345678901234568e+22"},
      {1e300, "1e+300"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0.000001, "0.000001"},
      {1e-7, "1e-7"},
      {-1e-7, "-1e-7"},
      {1.5e-7, "1.5e-7"},
      {1.23e-18, "1.23e-18"},
      {5e-324, "5e-324"},
      {2450.5, "2450.5"},
      {-2150.25, "-2150.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.text;
}

TEST(NumberText, NonFiniteIsNullAsJsonStringifyWritesIt) {
  EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(numberText(-std::numeric_limits<double>::infinity()), "null");
}

TEST(NumberText, ReadsBackToTheSameDouble) {
  // A spread of magnitudes and awkward mantissas.
  double v = 1e-12;
  // Multiplying by 1.0173 each step takes v through roughly fifteen orders of magnitude. The
  // reciprocal covers the large end, and the neighbour toward zero tests a double whose shortest
  // digits differ from v's.
  for (int i = 0; i < 2000; ++i) {
    v = v * 1.0173 + 1e-13;
    for (const double x : {v, -v, 1 / v, std::nextafter(v, 0.0)}) {
      EXPECT_EQ(std::strtod(numberText(x).c_str(), nullptr), x) << numberText(x);
    }
  }
}

}  // namespace
}  // namespace lumaro
