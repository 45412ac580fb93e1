// Record ids and the seeded random numbers that make the sample plan the
// same on every start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumaro {

// The published 32-bit Mulberry32 generator.
struct Mulberry32 {
  std::uint32_t state = 0;

  // The next number in [0, 1): the mixed 32-bit result over 2^32.
  double next();
};

// A generator whose state starts at the seed taken as an unsigned 32-bit
// number (as JavaScript's `seed >>> 0` takes it).
Mulberry32 seededRandom(double seed);

// A new id: the prefix, up to six base-36 digits after the point of
// `random01` (a number in [0, 1)), then the last four base-36 digits of the
// time in milliseconds. Pure, so the caller supplies both.
std::string makeId(std::string_view prefix, double random01, double nowMs);

// The base-36 digits after the point of a number in [0, 1), as many as
// JavaScript's toString(36) writes (empty for 0).
std::string base36Fraction(double value);

}  // namespace lumaro
