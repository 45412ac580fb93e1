/*
 * Tests seededRandom, base36Fraction and makeId against fixed values. Mulberry32 is checked
 * against its first four numbers for several seeds, and seed conversion is checked with negative,
 * oversized and fractional seeds. makeId is checked both for exact results and, over 500 seeded
 * draws, for its length and alphabet.
 */
#include "plan/ids.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// The first four numbers of the published Mulberry32 for each seed.
struct SeedCase {
  double seed;
  // The numbers a fresh generator should return from next(), in order.
  double first[4];
};

TEST(SeededRandom, YieldsMulberry32) {
  const SeedCase cases[] = {
      {20261012,
       {0.3411238656844944, 0.01780326385051012, 0.36457890877500176, 0.008977568475529552}},
      {0, {0.26642920868471265, 0.0003297457005828619, 0.2232720274478197, 0.1462021479383111}},
      {1, {0.6270739405881613, 0.002735721180215478, 0.5274470399599522, 0.9810509674716741}},
      {4294967295, {0.8964226141106337, 0.189478256739676, 0.7156526781618595, 0.9440599093213677}},
  };
  for (const auto& c : cases) {
    Mulberry32 random = seededRandom(c.seed);
    // An exact comparison holds because next() divides a 32-bit integer by 2^32, which a double
    // represents exactly.
    for (double expected : c.first) EXPECT_EQ(random.next(), expected) << "seed " << c.seed;
  }
}

TEST(SeededRandom, TakesTheSeedAsAnUnsigned32BitNumber) {
  // -1 wraps to 2^32 - 1.
  EXPECT_EQ(seededRandom(-1).state, 4294967295u);
  // Values of 2^32 and above wrap modulo 2^32, and a fraction is cut off.
  EXPECT_EQ(seededRandom(4294967296.0 + 7).state, 7u);
  EXPECT_EQ(seededRandom(12.9).state, 12u);
}

// Expected digits are what JavaScript's toString(36) writes after the point.
TEST(Base36Fraction, WritesTheDigitsJavaScriptWrites) {
  const std::pair<double, const char*> cases[] = {
      {0, ""},
      {0.5, "i"},
      {0.027777777777777776, "1"},
      {0.123456789, "4fzzzxjylrx"},
      {0.9999999999999999, "zzzzzzzzzza"},
      {0.7, "p777777777"},
      {0.1, "3lllllllllm"},
      {1e-10, "0000007u3zudtyhc3"},
      {0.000001, "0001ogs5wo29m8"},
      {0.3411238656844944, "ca3h3p7k7t4"},
      {0.01780326385051012, "0n2mna9tq6nj"},
      {2.220446049250313e-16, "0000000000t84r35w1ryi"},
  };
  for (const auto& [value, digits] : cases) EXPECT_EQ(base36Fraction(value), digits) << value;
}

TEST(MakeId, JoinsPrefixRandomDigitsAndTime) {
  // 1767258000000 is "mjv7s800" in base 36.
  EXPECT_EQ(makeId("g", 0.123456789, 1767258000000), "g4fzzzxs800");
  EXPECT_EQ(makeId("ln", 0.5, 1767258000000), "lnis800");
  // 0.7 gives "p77777", and 35 is the single digit "z". A time shorter than four digits is kept
  // whole.
  EXPECT_EQ(makeId("c", 0.7, 35), "cp77777z");
  // 0 gives no digits, and 1296 is 36 squared, which gives "100".
  EXPECT_EQ(makeId("pt", 0.0, 1296), "pt100");
}

TEST(MakeId, IsLowerCaseBase36WithTheShapeOfAnId) {
  Mulberry32 random = seededRandom(7);
  for (int i = 0; i < 500; ++i) {
    const std::string id = makeId("m", random.next(), 1767258000000 + i);
    // The longest id is the prefix, six random digits and four time digits: 1 + 6 + 4 = 11.
    ASSERT_LE(id.size(), 11u);
    EXPECT_EQ(id[0], 'm');
    for (char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << id;
  }
}

}  // namespace
}  // namespace lumaro
