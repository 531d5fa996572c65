/*
 * Moves the state on by a fixed step for each draw and scrambles a copy; every other draw is
 * derived from nextU64.
 */
#include "rt/core/Random.h"

namespace rt {

std::uint64_t Random::nextU64() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
double Random::nextDouble() { return double(nextU64() >> 11) * 0x1.0p-53; }

std::int64_t Random::nextInt(std::int64_t bound) {
  if (bound <= 0) return 0;
  return std::int64_t(nextDouble() * double(bound));
}

Random& random() {
  static Random shared;
  return shared;
}

double randomNumber() { return random().nextDouble(); }

}  // namespace rt
