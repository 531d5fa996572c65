#pragma once
// The seeded random source: one deterministic generator (SplitMix64), so a run with the same
// seed makes the same choices. The shell seeds the shared one from --seed.
#include <cstdint>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  void seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t nextU64();
  // A number in [0, 1), as Math.random().
  double nextDouble();
  // A whole number in [0, bound); 0 when bound is not positive.
  std::int64_t nextInt(std::int64_t bound);

 private:
  std::uint64_t state_;
};

// The application's shared generator.
Random& random();
// Math.random() on the shared generator.
double randomNumber();

}  // namespace rt
